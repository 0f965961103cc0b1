#pragma once

#include <gtest/gtest.h>

#include <iostream>

#include "support/KillAtEveryWrite.h"

namespace engine {

/// Kills `action` at each of its writes, and fails unless every kill left all of it or none of
/// it (as seen through `only`, when given), and the whole action changed the store. Says how
/// many kills it made.
inline KillReport ExpectWholeOrNothing(const std::string& dataFolder,
                                       const std::function<void()>& action,
                                       const std::vector<std::string>& only = {}) {
  KillReport report = KillAtEveryWrite(dataFolder, action, only);
  std::cout << report.kills << " kills, " << report.inconsistencies.size() << " inconsistencies\n";
  EXPECT_GT(report.kills, 0);
  EXPECT_NE(report.before, report.after) << "the action saved nothing";
  for (const std::string& inconsistency : report.inconsistencies) ADD_FAILURE() << inconsistency;
  return report;
}

}  // namespace engine
