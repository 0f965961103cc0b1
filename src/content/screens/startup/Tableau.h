#pragma once

#include "engine/animation/Clip.h"
#include "foundation/Common.h"

namespace game {

/// A picture in layers that drift apart, as if a camera were gliding past.
struct Tableau {
  struct Layer {
    std::string_view name;
    Vec2 travel;  ///< Canvas units over the whole clip. Nearer layers go further.
  };

  std::string_view name;  ///< The layers are the pictures "Story/<name>/<layer>".
  std::vector<Layer> layers;
};

/// Fills `parent` with the layers, and adds their motion to a clip that an animator above it plays.
void AddTableau(Object& parent, const Tableau& tableau, Clip& clip);

/// The peaceful valley, which opens both the game and its story.
Tableau ValleyTableau();

}  // namespace game
