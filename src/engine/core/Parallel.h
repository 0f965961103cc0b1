#pragma once

#include <functional>

namespace engine::parallel {

/// The processor cores that this process may run on.
int Cores();

/// Makes `count` things, numbered from 0, on helper threads and on the calling thread, and hands
/// each to `use` on the calling thread, in order, once it is made. No more than `ahead` are being
/// made or waiting to be used at once, which bounds what they hold. `make` must touch nothing that
/// another thing's `make` or a `use` touches. An exception from either is thrown here once the
/// helpers have stopped, and nothing after it is used.
void MakeInOrder(int count, int ahead, const std::function<void(int)>& make,
                 const std::function<void(int)>& use);

}  // namespace engine::parallel
