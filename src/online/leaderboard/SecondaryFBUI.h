#pragma once

#include "foundation/Common.h"

namespace game {

/// What is left of a social network's panel: it can only be closed.
class SecondaryFBUI final : public Component {
 public:
  static inline Handle<SecondaryFBUI> instance;

  Handle<Object> LoadingText;  ///< Two levels below the panel.

  void Close() { LoadingText->parent()->parent()->SetActive(false); }

 private:
  void Awake() override { instance = this; }
};

}  // namespace game
