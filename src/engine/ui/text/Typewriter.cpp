/*
 * Reveals a text letter by letter on the Text of its object. Type calls StopTyping before it
 * starts Write, so that two runs do not compete for the label.
 */
#include "engine/ui/text/Typewriter.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/text/Text.h"

namespace engine {

void Typewriter::Type(std::string text, float secondsPerLetter, std::function<void()> done) {
  StopTyping();
  Run(&Typewriter::Write, std::move(text), secondsPerLetter, std::move(done));
}

// The arguments are taken by value because the routine outlives the call to Type.
Routine Typewriter::Write(std::string text, float secondsPerLetter, std::function<void()> done) {
  const Handle<Text> label = object().Require<Text>();
  const float length = secondsPerLetter * strings::CharacterCount(text);
  for (float elapsed = 0.0f; elapsed < length; elapsed += time::Delta()) {
    // The first letter shows at once: at 0.1 seconds per letter, 0.25 seconds give 2 + 1 = 3
    // letters. With 0 seconds per letter the loop is skipped, and so is this division.
    label->text = strings::Left(text, Truncate(elapsed / secondsPerLetter) + 1);
    co_await NextFrame();
  }
  label->text = text;
  if (done) done();
}

}  // namespace engine
