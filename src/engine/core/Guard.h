#pragma once

#include <exception>
#include <stdexcept>

namespace engine {

class Component;

/// A file that ships with the game, and that it cannot do without, is missing or damaged. It is not
/// caught around a callback: the game ends, and the message, which names the file, tells the
/// player what to do.
class DamagedFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void ReportCallbackFailure(const Component* source, const std::exception& error);

/// Calls into game code. A throw ends that one callback, and is logged as an error.
template <class Callback>
void Guarded(const Component* source, Callback&& callback) {
  try {
    callback();
  } catch (const DamagedFile&) {
    throw;
  } catch (const std::exception& error) {
    ReportCallbackFailure(source, error);
  }
}

}  // namespace engine
