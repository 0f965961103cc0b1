#pragma once

#include <string>

#include "engine/ui/graphics/Sprite.h"
#include "foundation/Common.h"
#include "foundation/tables/WeaponProperties.h"

namespace engine {
class Image;
class Text;
class Throb;
}  // namespace engine

namespace game {

/// One weapon's card in the shop's strip: its picture, name and price, a lock while it is not
/// owned, and a badge when it is equipped. It also works out the weapon's figures at its level.
class WeaponScrollItem final : public Component {
 public:
  Handle<Image> gunImage;
  Handle<Text> gunName;
  Handle<Text> gunPrice;
  Handle<Object> cashImage;  ///< Its parent is the card's price group.
  Handle<Object> medalImage;
  Handle<Object> lockImage;
  Handle<Text> selectionText;  ///< Its parent is the badge.
  /// Pulses the picture while the first run wants this card.
  Handle<Throb> pulse;
  /// Points at the card while the first run wants it tapped.
  Handle<Object> hint;

  int index = 0;    ///< The place in the strip.
  std::string key;  ///< The weapon's name, which forms its preference keys.
  WeaponProperties::Weapons weapon;
  float damage = 0.0f;
  float range = 0.0f;
  float accuracy = 0.0f;

  /// `actualIndex` is the weapon's AllGuns value.
  void AssignItemProperties(int i, const WeaponProperties::Weapons& wP, const Sprite& gImage,
                            const std::string& gName, const std::string& gPrice,
                            const std::string& currency, bool purchased, int actualIndex);
  void AssignPurchasedProperty(bool purchased);
  void EnableSelection(std::string_view textString);
  void DisableSelection();

  /// The figures at the stored level.
  void CalculateStats();
  float CalculateNextLevelRange() const;
  float CalculateNextLevelDamage() const;
  float CalculateNextLevelAccuracy() const;
  int Level() const;
  bool Owned() const;

  /// Range, damage and accuracy of a weapon at a level.
  static float RangeAt(const WeaponProperties::Weapons& weapon, int level);
  static float DamageAt(const WeaponProperties::Weapons& weapon, int level);
  static float AccuracyAt(const WeaponProperties::Weapons& weapon, int level);
};

/// The grenade's or the armour's card.
class GrenadeScrollItem final : public Component {
 public:
  Handle<Image> gunImage;
  Handle<Text> gunName;
  Handle<Text> gunPrice;
  Handle<Object> cashImage;
  Handle<Object> medalImage;

  void AssignItemProperties(const Sprite& gImage, const std::string& gName,
                            const std::string& gPrice, const std::string& currency);
};

/// Whether a currency, after lower-casing, is cash; the cards compare so, the transaction does not.
bool LooksLikeCash(std::string_view currency);

}  // namespace game
