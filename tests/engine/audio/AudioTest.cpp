/*
 * Listens to the mixer through a loopback device, and follows playback by the clock where no
 * device is open. Tests that call Listen open the loopback first, change the source and then
 * compare peaks; the others check playing time, the packed music and what is printed when the
 * speakers fail to open.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Wave.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

const Sound kEngine = "Sounds/World/Engine";

class Audio : public EngineTest {
 protected:
  /// The loudest sample on the left and on the right, once the mixer has settled.
  Vec2 Listen() {
    Step();
    // This first tenth of a second is thrown away, so that sound from before the latest change
    // does not count in the peak.
    audio::ReadMix(0.1f);
    Vec2 peak;
    const std::vector<float> mix = audio::ReadMix(0.2f);
    // Samples alternate left and right, so even places go to x and odd ones to y.
    for (std::size_t i = 0; i < mix.size(); ++i) peak[i % 2] = std::max(peak[i % 2], mix[i]);
    return peak;
  }

  AudioSource& source = scene::Create("Source").Add<AudioSource>(kEngine);
};

TEST_F(Audio, PositionedSoundsComeFromTheirSideAndFadeWithDistance) {
  audio::OpenLoopback();
  // The listener is turned half round, so a source at negative x is on its right and is louder in
  // y.
  scene::Create("Ears", kZero, Euler(0, 180, 0)).Add<AudioListener>();
  source.positioned = source.loop = true;
  source.object().SetPosition({-4, 0, 0});
  source.Play();
  const Vec2 near = Listen();
  EXPECT_GT(near.y, 0.1f);
  EXPECT_GT(near.y, 2.0f * near.x);
  source.object().SetPosition({-40, 0, 0});
  // Ten times the distance, 40 instead of 4, leaves a tenth of the loudness.
  EXPECT_NEAR(Listen().y, 0.1f * near.y, 0.01f);
}

TEST_F(Audio, MutingHoldingAndHidingAllSilenceASource) {
  audio::OpenLoopback();
  source.loop = source.mute = true;
  source.Play();
  EXPECT_LT(Listen().x, 1e-3f);
  source.mute = false;
  app::Hold();
  EXPECT_LT(Listen().x, 1e-3f);
  app::Release();
  EXPECT_GT(Listen().x, 0.1f);
  source.object().SetActive(false);
  EXPECT_LT(Listen().x, 1e-3f);
}

TEST_F(Audio, PackedMusicDecodesToItsExactLengthAndLoopsWithoutAClick) {
  for (const std::string& track : resources::List("Music", ".wav")) {
    const Wave& wave = Wave::Describe(track);
    const std::vector<std::int16_t> samples = wave.ReadSamples();
    ASSERT_GT(wave.seconds(), 10.0f) << track;
    ASSERT_EQ(samples.size(), wave.sampleCount) << track;
    // Both samples belong to the first channel, one from the last frame and one from the first. A
    // large jump between them would be heard at each loop.
    EXPECT_LT(std::abs(samples[samples.size() - wave.channels] - samples[0]), 1500) << track;
  }
}

TEST_F(Audio, PlaybackKeepsItsTimeWithoutSpeakersAndGoesOnAfterAPause) {
  source.pitch = 2.0f;
  source.Play();
  // At double pitch this plays 0.6 of the sound. The 0.4 left needs 0.2 of its length in time, so
  // 0.25 is enough to finish, but would not be if the pause had lost the place.
  StepFor(0.3f * kEngine.length());
  source.Pause();
  StepFor(kEngine.length());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  StepFor(0.25f * kEngine.length());
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, MissingSpeakersAreOneLineOfOurOwn) {
  // Only the sound libraries' own way to the card, and a card that is not there.
  setenv("ALSOFT_DRIVERS", "alsa", 1);
  setenv("ALSA_CARD", "99", 1);
  const std::string printed = files::InDataFolder("stderr");
  // The descriptor itself is redirected, because the sound libraries write to it without going
  // through this program's own log. The copy kept here puts it back afterwards.
  const int usual = dup(STDERR_FILENO);
  const int file = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDERR_FILENO);
  audio::OpenSpeakers();
  // Flushed before the descriptor is put back, or buffered text would miss the file.
  std::fflush(stderr);
  dup2(usual, STDERR_FILENO);
  close(file);
  close(usual);

  const std::string text = files::Read(printed).value_or("");
  EXPECT_FALSE(strings::Contains(text, "ALSA lib")) << text;
  EXPECT_FALSE(strings::Contains(text, "AL lib")) << text;
  if (!Logged("no sound device")) GTEST_SKIP() << "The speakers opened all the same";
  source.Play();
  StepFor(0.5f);
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
