#pragma once

#include "content/screens/kit/Kit.h"
#include "online/BoardList.h"

// What the online screens have in common.
namespace game {

class LeaderBoardEntry;

/// Fills a card with a rank, a name and a score.
void DressRow(Object& row, LeaderBoardEntry& entry, Color color);
/// Makes the list's scroll view. `build` dresses each new row.
void AddBoardList(Object& parent, const kit::Place& place, BoardList& list,
                  const std::function<void(Object& row)>& build);

/// These fill their parent, and are hidden at first. A notice's message is its first text.
Object& AddLoadingView(Object& parent, kit::Name name);
Object& AddNotice(Object& parent, kit::Name name, kit::Term message, kit::IconName icon);

}  // namespace game
