#pragma once

namespace game {

/// Which of the two networks is asked, and which of them first.
enum class AdPriority { admobOnly, rivetOnly, admobElseRivet, rivetElseAdmob };

/// Asks the networks that a priority allows, in its order, until one says yes.
template <class First, class Second>
bool TryInOrder(AdPriority priority, const First& first, const Second& second) {
  switch (priority) {
    case AdPriority::admobOnly:
      return first();
    case AdPriority::rivetOnly:
      return second();
    case AdPriority::admobElseRivet:
      return first() || second();
    case AdPriority::rivetElseAdmob:
      return second() || first();
  }
  return false;
}

}  // namespace game
