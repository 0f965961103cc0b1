#include "content/Scenes.h"

#include "foundation/Common.h"
#include "foundation/SceneNames.h"

namespace game {

void RegisterScenes() {}

}  // namespace game
