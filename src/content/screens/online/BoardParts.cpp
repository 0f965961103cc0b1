/*
 * Builds the pieces the online screens share: a row of three texts tied to its entry, a scrolling
 * list that makes its rows through a callback, and two covers that stay inactive until their owner
 * shows them.
 */
#include "content/screens/online/BoardParts.h"

#include "online/leaderboard/LeaderBoardEntry.h"

namespace game {

using namespace kit;

void DressRow(Object& row, LeaderBoardEntry& entry, Color color) {
  AddShape(row, "Plate", Fill(), Shape::Card, color);
  entry.rankText = AddText(row, "Rank", LeftStrip(72, 8), "", kNumber.Sized(26).Tinted(kAmber));
  entry.nameText = AddText(row, "Name", Fill().Inset(96, 0, 190, 0), "", kBody.Left());
  entry.scoreText = AddText(row, "Score", RightStrip(160, 20), "", kNumber.Sized(26).Right());
}

void AddBoardList(Object& parent, const Place& place, BoardList& list,
                  const std::function<void(Object&)>& build) {
  const ScrollList area = AddScrollArea(parent, "Rows", place);
  area.content.Add<LineLayout>(LineLayout::Direction::Column, 6.0f).sharesEqually = true;
  list.scrollview = area.view;
  // The lambda keeps its own copy of `build`, so rows can still be made after this function has
  // returned and the caller's reference is gone.
  list.scrollItem = {"Row", [build](Object& row) { build(Put(row, TopStrip(0))); }};
}

Object& AddLoadingView(Object& parent, Name name) {
  Object& view = AddBox(parent, name);
  AddSpinner(view, "Spinner", Center({}, {72, 72}));
  return view.SetActive(false);
}

Object& AddNotice(Object& parent, Name name, Term message, IconName icon) {
  Object& view = AddPanel(parent, name, Fill(), kPanel.WithAlpha(1.0f));
  const Place line = Center({0, -40}, {520, 72});
  // An empty message still gets a text, left blank, so the notice has a first text to fill in
  // later.
  if (message.empty()) {
    AddText(view, "Message", line, "", kHeading);
  } else {
    AddLabel(view, line, message, kHeading);
  }
  AddIcon(view, "Icon", Center({0, 44}, {80, 80}), icon, kMuted);
  return view.SetActive(false);
}

}  // namespace game
