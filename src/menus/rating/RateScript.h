#pragma once

#include <string>
#include <string_view>

#include "foundation/Common.h"

namespace game {

/// Asks for a rating at a fixed cadence of menu starts, until the player declines for good.
class RateScript final : public Component {
 public:
  /// The name of its object, where the back key looks for it.
  static constexpr std::string_view kObjectName = "RateScript";

  Handle<Object> ratePopUp;
  int firstTimeShowPopup = 5;  ///< The menu start count at which the first popup shows.
  int repeatShowPopup = 5;     ///< And every later one.
  std::string googlePlayURL;
  std::string appleAppStoreURL;
  std::string otherURL;
  bool firsTime = true;  ///< No popup has been shown yet.
  int rateCounter = 0;   ///< As last stored.

  void Rate();
  void Later();
  void Never();
  void ShowPopup();

 private:
  void Start() override;
  void Close();
};

}  // namespace game
