/*
 * Keeps the options and the chosen index, and builds the list as new objects under the canvas on
 * each opening. A row's button leads to Choose, and the button behind the panel to Close; both
 * destroy the list. The handle to the list is also what tells whether it is open.
 */
#include "engine/ui/controls/Dropdown.h"

#include <fmt/core.h>

#include "engine/core/Prefab.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

constexpr float kGap = 4.0f;
constexpr float kPadding = 6.0f;
constexpr float kTextInset = 12.0f;
/// Half a row shows that there are more.
constexpr float kMostRows = 5.5f;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open rows carry the indices and texts of the old options, so they have to go first.
  Close();
  options_ = std::move(options);
  SetValue(value_);
}

void Dropdown::SetValue(int value) {
  // The lower bound is applied last. With no options the upper bound is -1, and the result is
  // still 0; with three, a value of 7 becomes 2.
  value_ = std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0);
  if (caption) caption->text = options_.empty() ? std::string() : options_[value_];
}

void Dropdown::OnClick() {
  if (options_.empty() || open()) return;
  const BuildScope scope;
  const Canvas& canvas = *object().GetInParents<Canvas>();
  list_ = canvas.object().AddChild("Dropdown List");
  // Added before the panel, so it lies behind it and takes only the taps that miss the panel.
  list_->AddChild("Outside").Add<Button>().onClick.Add(*this, &Dropdown::Close);

  const Rect own = frame().ScreenRect();
  const Vec2 corner = canvas.FromScreen(own.min);
  const Vec2 ownSize = canvas.FromScreen(own.size);
  // With rows of 56, three options need 180 units; ten are cut to 5.5 rows, which makes 320, and
  // the rest is scrolled to.
  const float height = std::min<float>(options_.size(), kMostRows) * rowHeight + 2.0f * kPadding;
  const float below = corner.y - kGap - height;
  // Used when the list does not fit below. With the control's lower edge at 100 and a list of 180,
  // below would be -84. The upper limit keeps the list's top on the canvas, even if it then covers
  // the control.
  const float above = std::min(corner.y + ownSize.y + kGap, canvas.size().y - height);

  Object& panel = list_->AddChild("Panel");
  panel.Add<Image>(listSprite, listColor)
      .frame()
      .Pin({}, {corner.x, below >= 0.0f ? below : above}, {ownSize.x, height});
  panel.Add<Entrance>(Vec2{0.0f, 8.0f});
  ScrollView& view = panel.AddChild("View").Add<ScrollView>();
  view.frame().SetOffsets(Vec2{kPadding}, Vec2{-kPadding});
  Object& content = view.object().AddChild("Content");
  content.Add<LineLayout>(LineLayout::Direction::Column).fitsContent = true;
  view.content = content.Require<Frame>();
  view.content->pivot.y = 1.0f;
  AddRows(content);
  // Leaves two rows above the chosen one: entry 6 scrolls by four rows.
  view.ScrollBy((value_ - 2) * rowHeight);
}

void Dropdown::AddRows(Object& content) {
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    Object& row = content.AddChild(fmt::format("Option {}", i));
    row.Add<Image>(Sprite{}, chosenColor.WithAlpha(i == value_ ? 0.14f : 0.0f));
    row.Require<Frame>().sizeDelta.y = rowHeight;
    row.Add<Button>().onClick.Add(*this, &Dropdown::Choose, i);
    row.AddChild("Label")
        .Add<Text>(options_[i], caption->style, i == value_ ? chosenColor : caption->color)
        .frame()
        .SetOffsets({kTextInset, 0.0f}, {-kTextInset, 0.0f});
  }
}

void Dropdown::Choose(int index) {
  Close();
  // Picking the present entry only closes the list and raises nothing.
  if (index == value_) return;
  SetValue(index);
  onChange.Raise(value_);
}

void Dropdown::Close() {
  if (list_) list_->Destroy();
  // Makes open() false at once, and a second Close harmless.
  list_ = nullptr;
}

}  // namespace engine
