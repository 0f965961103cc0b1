#pragma once

#include "engine/audio/Sound.h"
#include "foundation/Common.h"

namespace game {

/// An older music player, which uses the audio source beside it.
class bgmusic final : public Component {
 public:
  Sound bgmusicaud;

  /// Starts or stops the music, as the player's setting says.
  // NOLINTNEXTLINE(bugprone-virtual-near-miss): scenes bind it; it is no frame update.
  void Updates();
};

}  // namespace game
