// The result screen's request for a rating, and its way to feedback.
#include "content/screens/hud/HudParts.h"
#include "menus/rating/RatePopUpScript.h"

namespace game {
namespace {

using namespace kit;

constexpr Vec2 kPopupSize{660.0f, 340.0f};
constexpr Place kDialogButton = Sized(0, kButtonSize.y);

using Answer = void (RatePopUpScript::*)();

// One layout for all three questions. Each answer is a caption paired with a member function of
// the shared prompt, so the popups differ only in data. The dialog comes back hidden, and the
// script decides which one is open.
Object& AddPrompt(Object& holder, RatePopUpScript& prompt, Name name, Term title, Term question,
                  IconName icon, std::pair<Term, Answer> no, std::pair<Term, Answer> yes) {
  const Dialog dialog = AddDialog(holder, name, title, kPopupSize);
  AddIcon(dialog.body, "Icon", Left({}, {84, 84}), icon, kAmber);
  AddLabel(dialog.body, Fill().Inset(112, 0, 0, 0), question, kBody.Sized(28).Left());
  AddButton(dialog.buttons, "No", kDialogButton, no.first).onClick.Add(prompt, no.second);
  AddPrimaryButton(dialog.buttons, "Yes", kDialogButton, yes.first).onClick.Add(prompt, yes.second);
  return dialog.root.SetActive(false);
}

}  // namespace

void AddRatePrompts(Hud& hud) {
  // All popups and the script share this holder, so the dimming image on it lies behind every one
  // of them.
  Object& holder = AddBox(hud.dialogs, "RatePrompt");
  // The extra dimming that the enjoy question brings; the popups have their own blockers too.
  holder.Add<Image>(Sprite(), kNight.WithAlpha(0.5f)).SetEnabled(false);
  auto& prompt = holder.Add<RatePopUpScript>();
  // The first question sorts the players: "Yes" leads to the rating popup and "Not really" to the
  // feedback popup.
  prompt.enjoyGamePopup =
      AddPrompt(holder, prompt, "EnjoyPopup", "Enjoying the fight?", "Do you like the game so far?",
                "sentiment_satisfied", {"Not really", &RatePopUpScript::ShowFeedbackPopup},
                {"Yes", &RatePopUpScript::ShowRatePopup});
  // Stored before the extra button is added, since the next statement reaches the panel through
  // prompt.ratePopup.
  prompt.ratePopup = AddPrompt(holder, prompt, "RatePopup", "Rate us",
                               "A good rating helps us make more missions.", "star_rate",
                               {"Not now", &RatePopUpScript::RateNoPressed},
                               {"Rate", &RatePopUpScript::RateYesPressed});
  // A third way out, placed on the panel itself because AddPrompt makes only two answers. It is
  // wired to the enjoy question and not to feedback, which is then one more answer away.
  AddButton(prompt.ratePopup->Part("Panel"), "Unhappy", TopRight({80, 12}, {200, 48}),
            "Tell us more", "chat", kSteel)
      .onClick.Add(prompt, &RatePopUpScript::ShowEnjoyGamePopup);
  prompt.feedbackPopup = AddPrompt(holder, prompt, "FeedbackPopup", "Help us improve",
                                   "Tell us what would make the game better for you.", "mail",
                                   {"No thanks", &RatePopUpScript::FeedBackNoPressed},
                                   {"Send", &RatePopUpScript::FeedBackYesPressed});
  // Handed over last, when all three popups are set, so the manager never gets a half filled
  // script.
  hud.manager.rpScript = prompt;
}

}  // namespace game
