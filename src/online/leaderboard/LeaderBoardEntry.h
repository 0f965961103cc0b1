/*
 * A ranking row made of three text labels, filled by one virtual call that a derived row can
 * extend.
 */
#pragma once

#include "foundation/Common.h"

namespace engine {
class Text;
}

namespace game {

/// One row of a ranking.
class LeaderBoardEntry : public Component {
 public:
  Handle<Text> rankText;
  Handle<Text> nameText;
  Handle<Text> scoreText;

  virtual void PopulateTextItems(std::string_view rank, std::string_view name,
                                 std::string_view score);
};

}  // namespace game
