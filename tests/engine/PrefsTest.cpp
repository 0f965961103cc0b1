/*
 * Checks what the preference store keeps through restarts, killed processes, failed writes,
 * damaged files and exceptions. Values are set in memory and reach the disk on a flush, on going
 * to the background, or when the store closes; a batch holds its flushes back until the outermost
 * one ends. Opening the folder again stands for a restart, and RunAndKill for a crash. Only one
 * process may have the store open, so the tests close it before another takes it.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/DiskFull.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class PrefsTest : public EngineTest {
 protected:
  /// Runs `body` in a child process that has the store open, and then kills that process.
  void RunAndKill(const std::function<void()>& body) {
    // Closed before the fork, so the child shares no open store with its parent and can open the
    // folder itself.
    prefs::Close();
    const pid_t child = fork();
    if (child == 0) {
      prefs::Open(dataFolder());
      body();
      // This signal can't be caught, so no destructor or exit handler gets to save anything on the
      // way out.
      raise(SIGKILL);
    }
    // The child must be gone before the parent opens the store again.
    waitpid(child, nullptr, 0);
    prefs::Open(dataFolder());
  }
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossARestart) {
  prefs::SetInt("int", -7);
  prefs::SetFloat("whole float", 2.0f);
  prefs::SetFloat("float", 0.1f);
  prefs::SetString("digits", "12");
  prefs::SetString("'; DROP TABLE prefs; --", "");
  prefs::SetInt("deleted", 1);
  prefs::Flush();
  prefs::Delete("deleted");
  // The delete above was not flushed: opening again closes the old store first, and that saves it.
  prefs::Open(dataFolder());

  EXPECT_EQ(prefs::GetInt("int"), -7);
  EXPECT_EQ(prefs::GetFloat("whole float"), 2.0f);
  EXPECT_EQ(prefs::GetFloat("float"), 0.1f);
  EXPECT_EQ(prefs::GetString("digits"), "12");
  // A string of digits is still a string, so reading it as an integer gives the fallback.
  EXPECT_EQ(prefs::GetInt("digits", 5), 5);
  EXPECT_EQ(prefs::GetString("'; DROP TABLE prefs; --", "unset"), "");
  EXPECT_FALSE(prefs::Has("deleted"));

  prefs::DeleteAll();
  prefs::Open(dataFolder());
  EXPECT_FALSE(prefs::Has("int"));
}

TEST_F(PrefsTest, AKilledProcessKeepsWhatWasFlushedOrSentToTheBackground) {
  RunAndKill([] {
    prefs::SetInt("flushed", 1);
    prefs::Flush();
    prefs::SetInt("background", 1);
    app::SetInBackground(true);
    prefs::SetInt("unsaved", 1);
  });
  EXPECT_TRUE(prefs::Has("flushed"));
  EXPECT_TRUE(prefs::Has("background"));
  EXPECT_FALSE(prefs::Has("unsaved"));
}

TEST_F(PrefsTest, ABatchSavesItsFlushesAtItsEndInOneCommit) {
  RunAndKill([] {
    const prefs::Batch action;
    prefs::SetInt("price", 1);
    prefs::Flush();
    {
      const prefs::Batch inner;
      prefs::SetInt("goods", 1);
      // Neither this flush nor the end of the inner batch writes, since the outer one is still
      // open.
      prefs::Flush();
    }
    raise(SIGKILL);
  });
  // Killed before the outermost batch ended: none of it was saved.
  EXPECT_FALSE(prefs::Has("price"));
  EXPECT_FALSE(prefs::Has("goods"));

  int commits = 0;
  prefs::OnWrite([&commits] { ++commits; });
  {
    const prefs::Batch action;
    prefs::SetInt("price", 1);
    // Inside a batch a flush reports success although the write is still to come, as the count of
    // 0 below shows.
    EXPECT_TRUE(prefs::Flush());
    prefs::SetInt("goods", 1);
    prefs::Flush();
    EXPECT_EQ(commits, 0);
  }
  // Two rows and one commit.
  EXPECT_EQ(commits, 3);
  prefs::Open(dataFolder());
  EXPECT_EQ(prefs::GetInt("price"), 1);
  EXPECT_EQ(prefs::GetInt("goods"), 1);
}

TEST_F(PrefsTest, AnExceptionInABatchTakesBackItsValuesAndSavesNoneOfThem) {
  prefs::SetInt("cash", 100);
  prefs::SetString("gone", "kept");
  prefs::Flush();
  // Set before the batch and not yet flushed: taking the batch back must neither lose this value
  // nor count it as saved.
  prefs::SetInt("before", 1);
  try {
    const prefs::Batch action;
    prefs::SetInt("cash", 50);
    prefs::SetInt("new", 1);
    prefs::Delete("gone");
    prefs::Flush();
    {
      const prefs::Batch inner;
      prefs::SetInt("cash", 20);
      // The inner batch ends normally after this, yet the outer one must still undo it when the
      // exception passes.
      prefs::DeleteAll();
    }
    throw std::runtime_error("followed an empty handle");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(prefs::GetInt("cash"), 100);
  EXPECT_FALSE(prefs::Has("new"));
  EXPECT_EQ(prefs::GetString("gone"), "kept");
  EXPECT_EQ(prefs::GetInt("before"), 1);
  prefs::Flush();
  prefs::Open(dataFolder());
  EXPECT_EQ(prefs::GetInt("cash"), 100);
  EXPECT_EQ(prefs::GetInt("before"), 1);
  EXPECT_FALSE(prefs::Has("new"));
}

TEST_F(PrefsTest, ABatchOpenAcrossACloseEndsThere) {
  {
    const prefs::Batch action;
    prefs::SetInt("cash", 1);
    prefs::Flush();
    // Closing the old store inside the batch saves its value of 1. The batch object lives on to
    // the end of the block, but has no hold on the new store.
    prefs::Open(dataFolder());
    EXPECT_EQ(prefs::GetInt("cash"), 1);
    // The new store holds back nothing.
    int commits = 0;
    prefs::OnWrite([&commits] { ++commits; });
    prefs::SetInt("cash", 2);
    prefs::Flush();
    EXPECT_GT(commits, 0);
  }
  prefs::Open(dataFolder());
  EXPECT_EQ(prefs::GetInt("cash"), 2);
}

TEST_F(PrefsTest, AFlushThatFailsIsMadeUpForByTheNext) {
  RunAndKill([] {
    // By default, writing past the size limit kills the process with this signal. Ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit drops to 0; keeping the hard one lets the child raise it again.
    const rlimit full{0, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    prefs::SetInt("cash", 500);
    const bool saved = prefs::Flush();
    setrlimit(RLIMIT_FSIZE, &room);
    // The child can't return a result, so it leaves the outcome in the store for the parent to
    // read.
    prefs::SetString("first flush", saved ? "worked" : "failed");
    prefs::Flush();
  });
  EXPECT_EQ(prefs::GetString("first flush"), "failed");
  EXPECT_EQ(prefs::GetInt("cash"), 500);
}

TEST_F(PrefsTest, SavingThatBeginsToFailCountsOnceUntilASaveWorks) {
  // The count is compared with its value at the start, so earlier failures don't matter.
  const int before = prefs::SaveFailures();
  {
    const DiskFull full;
    prefs::SetInt("cash", 100);
    EXPECT_FALSE(prefs::Flush());
    prefs::SetInt("cash", 200);
    EXPECT_FALSE(prefs::Flush());
    EXPECT_TRUE(prefs::SaveFailing());
    EXPECT_EQ(prefs::SaveFailures(), before + 1) << "one run of failures";
  }
  // A save that works ends the run of failures, so the next one counts anew.
  EXPECT_TRUE(prefs::Flush());
  EXPECT_FALSE(prefs::SaveFailing());
  {
    const DiskFull full;
    prefs::SetInt("cash", 300);
    EXPECT_FALSE(prefs::Flush());
    EXPECT_EQ(prefs::SaveFailures(), before + 2);
  }
  // The disk has room again, so closing the old store writes the 300 that its last flush could
  // not.
  prefs::Open(dataFolder());
  EXPECT_EQ(prefs::GetInt("cash"), 300) << "kept in memory, and saved on closing";
}

TEST_F(PrefsTest, EachDamagedFileIsKeptAsideAndItsPlaceToldOnce) {
  // The two rounds fill the file with different digits, so the second copy can be told from the
  // first and must get a number of its own.
  for (const std::string number : {"1", "2"}) {
    prefs::Close();
    const std::string rubbish(5000, number[0]);
    files::Write(files::InDataFolder("prefs.db"), rubbish);
    prefs::Open(dataFolder());
    const std::string aside = files::InDataFolder("prefs.db.damaged" + number);
    EXPECT_EQ(files::Read(aside), rubbish);
    EXPECT_EQ(prefs::TakeDamagedCopy(), std::filesystem::absolute(aside).lexically_normal());
    // Taking the path also clears it, so a second call finds nothing.
    EXPECT_EQ(prefs::TakeDamagedCopy(), "");
  }
  EXPECT_TRUE(Logged("damaged"));
  prefs::SetInt("cash", 1);
  EXPECT_TRUE(prefs::Flush());
  prefs::Open(dataFolder());
  EXPECT_EQ(prefs::TakeDamagedCopy(), "") << "a whole store tells of nothing";
}

TEST_F(PrefsTest, AnEmptyFolderNameIsRefusedRatherThanTakenForTheTop) {
  prefs::Close();
  EXPECT_THROW(prefs::Open(""), std::runtime_error);
  // An empty name joined with a slash and the lock's name would point at the top folder.
  EXPECT_FALSE(files::Exists("/lock"));
  prefs::Open(dataFolder());
}

TEST_F(PrefsTest, ASecondCopyOfTheGameIsTurnedAway) {
  const auto secondCopy = [this] {
    try {
      prefs::Open(dataFolder());
    } catch (const std::runtime_error& error) {
      std::fputs(error.what(), stderr);
      // Leaves at once, without the clean-up that the child copied from the parent process.
      std::_Exit(1);
    }
  };
  // The statement runs in a child process while this one keeps the store open, so Open must throw
  // there; the text is matched against what the child wrote to stderr.
  EXPECT_EXIT(secondCopy(), ::testing::ExitedWithCode(1), "already running");
}

}  // namespace
}  // namespace engine
