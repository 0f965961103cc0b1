#pragma once

#include <functional>

/// State that a game keeps for the whole life of its process: singletons, static flags and
/// counters, handles to the one object of a kind. A test program plays many games in one process,
/// and between them puts this state back to what a new process has. The game never does.
namespace engine::processState {

/// Adds a way to put some state back. Each is added once, before the first reset.
void AddReset(std::function<void()> reset);

/// Puts back everything added, in the order of adding.
void Reset();

}  // namespace engine::processState
