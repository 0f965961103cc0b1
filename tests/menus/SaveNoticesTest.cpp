/*
 * Checks how the player learns that a save failed or that the stored game was damaged. Saves fail
 * for as long as a DiskFull object lives, and what was written meanwhile waits in the prefs store
 * for a later flush. A failed save brings a banner, a quit with unsaved values brings a question,
 * and a damaged store is kept under another name and reported once a language is known. Opening
 * prefs again on the same folder shows what has reached the disk, and also stands for the next
 * start.
 */
#include <filesystem>
#include <memory>

#include "engine/Runtime.h"
#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "engine/ui/text/Localization.h"
#include "engine/ui/text/Text.h"
#include "foundation/saving/SaveNotices.h"
#include "menus/MenuTest.h"
#include "menus/ShopTest.h"
#include "support/DiskFull.h"
#include "support/SmallDisk.h"

namespace game {
namespace {

using enum AllGuns;

constexpr std::string_view kCouldNotSave = "The game could not be saved";

// Answers with a placeholder when nothing is found, so a missing label shows up as a readable
// mismatch in the caller's check.
std::string TextOf(std::string_view path) {
  const Object* found = Hand::Find(path);
  return found ? found->Require<Text>().text : "(not shown)";
}

class SaveFailureTest : public ShopTest {
 public:
  // A requested quit lives outside the fixture, so it is withdrawn here before the next test can
  // see it.
  ~SaveFailureTest() override { app::CancelQuit(); }

 protected:
  /// Buys the shotgun through the shop, for 350.
  void BuyShotgun() {
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(TapCard(Shotgun));
    ASSERT_TRUE(hand.Tap("Details/Buy"));
    ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
    Step();
  }
};

TEST_F(SaveFailureTest, APurchaseThatCannotBeSavedIsToldInThePlayersLanguageAndSavedLater) {
  // Of the 1000, the shotgun takes 350 and its upgrade 80, which leaves the 570 checked at the
  // end.
  SkipFirstRun(1000, 0);
  localization::SetLanguage("German");
  OpenMenu();
  {
    const DiskFull full;
    BuyShotgun();
    ASSERT_TRUE(Shown("SaveNotices/SaveFailed"));
    // The label is found by its English text and read in its translation.
    EXPECT_EQ(TextOf(fmt::format("SaveFailed/{}", kCouldNotSave)),
              "Das Spiel konnte nicht gespeichert werden");
    EXPECT_TRUE(Owns(Shotgun)) << "what was bought stays in the game";
    ASSERT_TRUE(hand.Tap("SaveNotices/SaveFailed"));
    EXPECT_FALSE(Shown("SaveNotices/SaveFailed"));
    // Still failing: the player has heard of it.
    ASSERT_TRUE(hand.Tap("Details/Primary"));
    Step();
    EXPECT_FALSE(Shown("SaveNotices/SaveFailed"));
    // But what they pay for next, unsaved again, must not look saved.
    ASSERT_TRUE(hand.Tap("Details/Buy"));
    ASSERT_TRUE(hand.Tap("ConfirmUpgrade/Confirm"));
    EXPECT_TRUE(Shown("SaveNotices/SaveFailed")) << "an upgrade that could not be saved is told";
  }
  // The next save, whatever makes it, takes all that waited.
  EXPECT_TRUE(prefs::Flush());
  // Opened again so that the checks below read the folder and not values still waiting in memory.
  prefs::Open(dataFolder());
  EXPECT_TRUE(Owns(Shotgun));
  // The purchase gives level 1 and the upgrade makes it 2.
  EXPECT_EQ(prefs::GetInt(keys::WeaponLevel(NameOf(Shotgun))), 2);
  EXPECT_EQ(Cash(), 570);

  // A save that fails again, after one that worked, is told again, and the notice goes by itself.
  {
    const DiskFull full;
    prefs::SetInt(keys::kTotalCash, 600);
    // The result is left unchecked because this flush is meant to fail; the notice is looked for
    // after the next frame.
    prefs::Flush();
    Step();
    EXPECT_TRUE(Shown("SaveNotices/SaveFailed"));
    // Half a second beyond the banner's own time, so the length of a frame cannot decide the
    // check.
    StepFor(SaveNotices::instance->bannerSeconds + 0.5f);
    EXPECT_FALSE(Shown("SaveNotices/SaveFailed"));
  }
}

TEST_F(SaveFailureTest, AQuitThatCannotSaveAsksAndTryingAgainQuitsOnceItSaves) {
  SkipFirstRun();
  OpenMenu(false);
  // Held by pointer so that the disk can get its room back in the middle of the test.
  auto full = std::make_unique<DiskFull>();
  prefs::SetInt("unsaved", 1);
  app::Quit();
  // With a value unsaved the quit is refused, and no request may be left standing while the player
  // is asked.
  EXPECT_FALSE(runtime::ReadyToQuit());
  EXPECT_FALSE(app::QuitRequested());
  Step();
  ASSERT_TRUE(Shown("SaveNotices/UnsavedQuit"));
  EXPECT_TRUE(app::Held()) << "the game waits behind the question";

  ASSERT_TRUE(hand.Tap("UnsavedQuit/TryAgain"));
  EXPECT_FALSE(app::QuitRequested()) << "the disk is still full";
  EXPECT_TRUE(Shown("SaveNotices/UnsavedQuit"));

  full.reset();
  ASSERT_TRUE(hand.Tap("UnsavedQuit/TryAgain"));
  EXPECT_TRUE(app::QuitRequested());
  EXPECT_TRUE(runtime::ReadyToQuit());
  prefs::Open(dataFolder());
  EXPECT_TRUE(prefs::Has("unsaved"));
}

TEST_F(SaveFailureTest, AQuitThatStillCannotSaveEndsWhenThePlayerSaysSo) {
  SkipFirstRun();
  OpenMenu(false);
  const DiskFull full;
  prefs::SetInt("unsaved", 1);
  app::Quit();
  EXPECT_FALSE(runtime::ReadyToQuit());
  Step();
  // The disk is still full, so this answer gives up the unsaved value.
  ASSERT_TRUE(hand.Tap("UnsavedQuit/Quit"));
  EXPECT_TRUE(app::QuitRequested());
  EXPECT_TRUE(runtime::ReadyToQuit()) << "told once, the next quit goes through";
}

TEST_F(SaveFailureTest, OnARealFullDiskAPurchaseIsToldAndKeptUntilThereIsRoom) {
  const std::string disk = dataFolder() + "/small-disk";
  // The child opens a store of its own; none may be open across the fork.
  prefs::Close();
  std::string why;
  // The body runs in a forked child, whose memory the parent never sees. The parent learns the
  // outcome only through the returned result and the reason.
  const SmallDiskRun run = RunOnSmallDisk(
      disk, 1 << 20,
      [&] {
        prefs::Open(disk);
        SkipFirstRun(1000, 0);
        // The starting balance must be on the disk before it fills up, or the reopened store could
        // not show 650 later.
        ASSERT_TRUE(prefs::Flush());
        OpenMenu();
        const std::string filler = FillDisk(disk);
        BuyShotgun();
        Step();
        EXPECT_TRUE(prefs::SaveFailing()) << "nothing fits on the disk";
        EXPECT_TRUE(Shown("SaveNotices/SaveFailed"));
        EXPECT_TRUE(Owns(Shotgun)) << "what was bought stays in the game";
        EXPECT_EQ(Cash(), 650);

        // Removing the filler makes room, so the same flush that failed before can now write what
        // waited.
        std::filesystem::remove(filler);
        EXPECT_TRUE(prefs::Flush());
        prefs::Open(disk);
        EXPECT_TRUE(Owns(Shotgun));
        EXPECT_EQ(Cash(), 650);
        prefs::Close();
      },
      why);
  // Comes before the skip, which returns from the test at once, so the fixture has its own store
  // open again on either path.
  prefs::Open(dataFolder());
  if (run == SmallDiskRun::CannotMount) {
    GTEST_SKIP() << "SKIPPED: cannot mount a small disk here (" << why
                 << "); the full disk is tried only with a file size limit";
  }
  EXPECT_TRUE(run == SmallDiskRun::Passed) << "see the checks of the run on the small disk above";
}

class DamagedSaveTest : public MenuTest {
 protected:
  // The store is closed before its file is overwritten with bytes that are no database. Opening it
  // again finds the damage and begins a new store, so SkipFirstRun has to come last for its values
  // to land in that one.
  void DamageTheStore() {
    prefs::Close();
    files::Write(files::InDataFolder("prefs.db"), std::string(5000, 'x'));
    prefs::Open(dataFolder());
    playtest::SkipFirstRun();
  }
};

TEST_F(DamagedSaveTest, ADamagedSaveIsToldOnceInTheChosenLanguageWithWhereItIsKept) {
  DamageTheStore();
  OpenMenu();
  ASSERT_TRUE(Shown(hub().languageSelectionParent)) << "a new game begins";
  EXPECT_FALSE(Hand::Find("DamagedSave")) << "not before the player has a language";

  ASSERT_TRUE(hand.Tap("LanguageChooser/Arabic"));
  ASSERT_TRUE(Hand::Find("DamagedSave"));
  EXPECT_EQ(TextOf("DamagedSave/Title"), Localized("Your saved game was damaged"));
  // Without this check, a missing translation could pass the line above with the English text on
  // both sides.
  EXPECT_NE(TextOf("DamagedSave/Title"), "Your saved game was damaged");
  const std::filesystem::path kept = files::InDataFolder("prefs.db.damaged1");
  EXPECT_EQ(TextOf("DamagedSave/Path"), std::filesystem::absolute(kept).lexically_normal());
  EXPECT_TRUE(files::Exists(kept));
  ASSERT_TRUE(hand.Tap("DamagedSave/OK"));
  EXPECT_FALSE(Hand::Find("DamagedSave"));

  // First the menu is opened again within the same run, then after the store has been reopened.
  OpenMenu();
  EXPECT_FALSE(Hand::Find("DamagedSave")) << "once";
  prefs::Open(dataFolder());
  OpenMenu();
  EXPECT_FALSE(Hand::Find("DamagedSave")) << "a second start found the store whole";
}

TEST_F(DamagedSaveTest, APlayerWhoQuitsBeforeChoosingALanguageIsToldAtTheNextStart) {
  DamageTheStore();
  OpenMenu();
  ASSERT_TRUE(Shown(hub().languageSelectionParent));
  // The store is whole at this start, so the news of the damage must have been kept from the one
  // before.
  prefs::Open(dataFolder());
  OpenMenu();
  ASSERT_TRUE(hand.Tap("LanguageChooser/English"));
  ASSERT_TRUE(Hand::Find("DamagedSave")) << "the start that found it damaged told nothing";
  EXPECT_EQ(TextOf("DamagedSave/Path"),
            std::filesystem::absolute(files::InDataFolder("prefs.db.damaged1")).lexically_normal());
  ASSERT_TRUE(hand.Tap("DamagedSave/OK"));
  prefs::Open(dataFolder());
  OpenMenu();
  EXPECT_FALSE(Hand::Find("DamagedSave")) << "told once";
}

TEST_F(DamagedSaveTest, AStartThatNeedsNoLanguageTellsAtOnce) {
  DamageTheStore();
  // A language counts as chosen already, so no chooser holds the notice back.
  prefs::SetInt("firstTimeLanguage", 1);
  OpenMenu();
  EXPECT_TRUE(Hand::Find("DamagedSave"));
}

}  // namespace
}  // namespace game
