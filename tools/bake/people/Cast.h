#pragma once

#include <span>

#include "bake/people/Body.h"
#include "bake/people/Motions.h"

namespace bake::people {

/// One kind of person. Kinds differ in colour and outline, to be told apart from far away.
struct Character {
  const char* name = "";
  Role role{};
  Physique physique;
  void (*dress)(Tailor&) = nullptr;
  void (*equip)(Figure&) = nullptr;  ///< May be null.
};

std::span<const Character> Cast();

void BuildPerson(Figure& figure, const Character& character);

}  // namespace bake::people
