#pragma once

#include <exception>

namespace engine {

class Component;

void ReportCallbackFailure(const Component* source, const std::exception& error);

/// Calls into game code. A throw ends that one callback, and is logged as an error.
template <class Callback>
void Guarded(const Component* source, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportCallbackFailure(source, error);
  }
}

}  // namespace engine
