#pragma once

#include "foundation/Common.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A chapter's tab: locked, with the stars it still wants, or open, with how far the player got.
class ChapterButton final : public Component {
 public:
  Handle<Object> normalState;
  Handle<Object> unselectedState;  ///< Never shown by the map.
  Handle<Object> lockedState;
  int chapterNumber = 0;  ///< From 0.
  Handle<Text> fractionText;
  Handle<Image> progressIMage;   ///< Stars towards opening, in the locked look.
  Handle<Image> progressIMage2;  ///< Missions reached, in the open look.

  /// 1 is locked, 0 open.
  void SetStateNew(int state);
  void SetState(int state);

 private:
  void HideAll();
};

}  // namespace game
