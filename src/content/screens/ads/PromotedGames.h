#pragma once

#include "foundation/Common.h"

namespace game {

/// One of the maker's other games, as the house ads and the promotion screens show it.
struct PromotedGame {
  int slot;
  std::string name;
  std::string link;
  std::string icon;    ///< A square picture.
  std::string poster;  ///< A wide one.
};

/// Any number will do: the list repeats.
PromotedGame PromotedGameAt(int index);

}  // namespace game
