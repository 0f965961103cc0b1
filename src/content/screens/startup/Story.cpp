/*
 * Builds the story's opening and ending from lists of pages, a picture with a caption each,
 * stacked on one screen. A page's clip calls TransitionToNext when its time is up, through a
 * component that knows the IntroManager, which holds the pages in order. Only the first page
 * starts active. The closing panel is added after the pages and waits with its animator switched
 * off; once started, its clip ends the scene.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/startup/StartupScenes.h"
#include "content/screens/startup/Tableau.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "foundation/GameState.h"
#include "foundation/startup/IntroManager.h"

namespace game {
namespace {

using namespace kit;

/// A page turns after kPageSeconds, and drifts on while the next one fades in over it.
constexpr float kPageSeconds = 5.5f;
constexpr float kCrossFadeSeconds = 1.0f;
constexpr float kTopBar = 56.0f;
constexpr float kCaptionBar = 116.0f;

struct Page {
  Tableau picture;
  Term caption;
};

// A layer's pair is its whole travel, centred on its resting place: the convoy's -96 takes it from
// 48 to -48 in the course of the page's clip.
std::vector<Page> Opening() {
  return {
      {ValleyTableau(), "For a hundred harvests the valley knew only peace."},
      {{"Raid", {{"Sky", {8, 0}}, {"Fires", {26, 0}}, {"Convoy", {-96, 0}}, {"Wire", {80, 0}}}},
       "Then the Ashen Company came down from the mountains."},
      {{"Camp", {{"Sky", {-6, 0}}, {"Mine", {-24, 0}}, {"Column", {60, 0}}, {"Fence", {-90, 0}}}},
       "They took the mines and the port and all who resisted."},
      {{"Return",
        {{"Sky", {6, 0}}, {"Jungle", {28, 0}}, {"Helicopter", {190, 26}}, {"Soldier", {76, 0}}}},
       "You were born in this valley. Now you are coming home."},
  };
}

std::vector<Page> Ending() {
  return {
      {{"Port", {{"Sky", {-6, 0}}, {"Docks", {-28, 0}}, {"Birds", {90, 20}}, {"Quay", {-84, 0}}}},
       "The last ship never sailed. The Ashen Company is broken."},
      {{"Homecoming",
        {{"Sky", {6, 0}}, {"Village", {26, 0}}, {"People", {-70, 0}}, {"Meadow", {86, 0}}}},
       "One by one the people of the valley came home."},
      {{"Rust",
        {{"Sky", {-6, 0}}, {"Birds", {-80, 18}}, {"Wreck", {-32, 0}}, {"Meadow", {-88, 0}}}},
       "The iron will rust. The meadows will remain."},
  };
}

// The clips' events need a target on the animated object; this one carries the link to the
// manager.
IntroTransition& AddTransition(Object& object, IntroManager& story) {
  auto& transition = object.Add<IntroTransition>();
  transition.introManager = story;
  return transition;
}

void AddPage(Object& screen, IntroManager& story, const Page& page) {
  Object& root = AddBox(screen, fmt::format("Page{}", story.animationObjects.size() + 1));
  // The clip lasts 5.5 + 1.0 = 6.5 seconds. AddTableau spreads the drift over the clip's length,
  // so the full length must be set before that call.
  Clip clip("Page", kPageSeconds + kCrossFadeSeconds, Wrap::Hold);
  AddTableau(AddBox(root, "Stage", Fill().Inset(0, kTopBar, 0, kCaptionBar)), page.picture, clip);
  Text& caption =
      AddLabel(root, BottomStrip(kCaptionBar).Inset(64, 14), page.caption, kBody.Sized(32));
  caption.color.a = 0.0f;
  auto& group = root.Add<Group>();
  group.alpha = 0.0f;

  // The caption comes in from 0.5 to 1.1 and goes out from 5.1 to 5.5, so it is gone when the next
  // page begins to cover this one.
  clip.Field(group, group.alpha, {{{0.0f, 0.0f}, {kCrossFadeSeconds, 1.0f}}, Ease::Smooth})
      .Field(caption, caption.color.a,
             {{0.5f, 0.0f}, {1.1f, 1.0f}, {kPageSeconds - 0.4f, 1.0f}, {kPageSeconds, 0.0f}})
      .At(kPageSeconds, AddTransition(root, story), &IntroTransition::TransitionToNext);
  // An empty list marks the first page, which has nothing to hide and must start active. For later
  // pages, the one before is hidden at 5.5 + 1.0 = 6.5 seconds of its own clip, just as its drift
  // ends.
  if (!story.animationObjects.empty()) {
    // Once the page before is covered, it need not be drawn.
    clip.At(kCrossFadeSeconds, story,
            [before = story.animationObjects.back()] { before->SetActive(false); });
    root.SetActive(false);
  }
  root.Add<Animator>().AddState(std::move(clip));
  // Comes last: until here the list's size gives this page's number and its back is the page
  // before. Stored sooner, a page would hide itself.
  story.animationObjects.emplace_back(root);
}

/// Fades in over the last page, and ends the story `seconds` later. Returned for its contents.
Object& AddClosingPanel(Object& screen, IntroManager& story, float darkness, float seconds) {
  Object& panel = AddColor(screen, "Closing", Fill(), colors::kBlack.WithAlpha(darkness)).object();
  auto& group = panel.Add<Group>();
  group.alpha = 0.0f;
  auto& animator = panel.Add<Animator>();
  // The fade takes the first second, so `seconds` must be longer than that: 2.4 leaves the panel
  // in full view for 1.4 seconds before EndScene.
  animator.AddState(Clip("Close", seconds, Wrap::Hold)
                        .Field(group, group.alpha, {{0.0f, 0.0f}, {kCrossFadeSeconds, 1.0f}})
                        .At(seconds, AddTransition(panel, story), &IntroTransition::EndScene));
  // Without this the clip would run from the start of the scene and end the story during the first
  // page.
  animator.SetEnabled(false);
  story.panelAnimator = animator;
  return panel;
}

IntroManager& AddStory(Object& screen, const std::vector<Page>& pages, Sound music) {
  // The captions need the localization table.
  GameState::GetInstance();
  // Shows while the first page fades in, and above and below the pictures, which leave 56 units
  // free at the top and 116 at the bottom.
  AddColor(screen, "Black", Fill(), colors::kBlack);
  auto& story = screen.Add<IntroManager>();
  story.musicSource = screen.Add<AudioSource>(std::move(music));
  story.musicSource->playOnEnable = true;
  // The pages are stored in the order of the list, which is the order in which they are told.
  for (const Page& page : pages) AddPage(screen, story, page);
  return story;
}

void AddSkipButton(Object& screen, IntroManager& story) {
  Button& skip = AddButton(screen, "Skip", TopRight({kMargin, kTopBar + 16}, {176, 60}), "Skip",
                           "skip_next", kGlass);
  skip.onClick.Add(story, &IntroManager::StartGame);
  // The button may already have a group, and its fade has to use that one.
  auto& group = skip.object().GetOrAdd<Group>();
  group.alpha = 0.0f;
  auto& animator = skip.object().Add<Animator>();
  // An empty state to wait in: the button stays clear until "Animate" is true, then appears
  // between 0.3 and 1 second. The object is also inactive at first, so it must be activated as
  // well.
  auto& waiting = animator.AddState("Waiting");
  auto& appear = animator.AddState(
      Clip("Appear", 1.0f, Wrap::Hold).Field(group, group.alpha, {{0.3f, 0.0f}, {1.0f, 1.0f}}));
  waiting.To(appear, {IfTrue("Animate")});
  story.skipBtn = skip.object().SetActive(false);
}

}  // namespace

void BuildGameIntroScene() {
  Object& screen = AddScreen("Story");
  IntroManager& story = AddStory(screen, Opening(), "Music/Story");
  // The captions tell the story, so this track holds the mountain wind in place of a voice.
  story.voiceOverSource = screen.AddChild("Sounds").Add<AudioSource>("Sounds/Ambience/Mountain");
  story.voiceOverSource->loop = true;
  AddSkipButton(screen, story);
  AddPicture(AddClosingPanel(screen, story, 1.0f, 2.4f), "Logo", Center({}, {640, 280}), "UI/Logo");
}

void BuildGameCompleteScene() {
  Object& screen = AddScreen("Story");
  IntroManager& story = AddStory(screen, Ending(), "Music/Ending");
  // The ending sets neither a skip button nor a voice-over source, so the manager has to manage
  // without both here.
  story.gameEndScene = true;
  // At 0.7 the last page still shows dimly behind the closing words, whereas the opening's 1.0
  // covers it completely.
  Object& closing = AddClosingPanel(screen, story, 0.7f, 3.0f);
  AddPicture(closing, "Logo", Center({0, 120}, {560, 240}), "UI/Logo");
  AddLabel(closing, Center({0, -60}, {860, 76}), "The End", kDisplay);
  AddLabel(closing, Center({0, -126}, {860, 44}), "Thank you for playing", kHeading.Tinted(kAmber));
}

}  // namespace game
