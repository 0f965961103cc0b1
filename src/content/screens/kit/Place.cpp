/*
 * Copies a Place into an object's Frame, adding the Frame if missing, and returns the object for
 * chaining.
 */
#include "content/screens/kit/Place.h"

#include "engine/ui/Frame.h"

namespace game::kit {

Object& Put(Object& object, const Place& place) {
  Frame& frame = object.GetOrAdd<Frame>();
  frame.pivot = place.pivot;
  frame.Stretch(place.anchorMin, place.anchorMax).SetOffsets(place.offsetMin, place.offsetMax);
  return object;
}

}  // namespace game::kit
