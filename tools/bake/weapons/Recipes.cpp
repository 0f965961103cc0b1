#include "bake/figure/Export.h"
#include "bake/figure/Painter.h"
#include "bake/figure/Photo.h"
#include "bake/kit/Recipe.h"
#include "bake/weapons/Catalogue.h"
#include "bake/weapons/Handling.h"

namespace bake::weapons {
namespace {

using Step = void (*)(Weapon&);

constexpr int kGunTextureSize = 768;
constexpr int kEquipmentTextureSize = 512;

/// One weapon, unwrapped and painted, and all the files that can be made of it.
class Workbench {
 public:
  /// Without `animate` the weapon gets no hands.
  Workbench(std::string name, Step build, Step animate, int size)
      : name_(std::move(name)),
        triangles_(Assemble(build, animate, size)),
        painter_(weapon_, triangles_, size, size),
        texture_(painter_.Paint()) {}

  void SaveFirstPerson() const {
    texture_.Save(TexturePath());
    Model model = ToModel(weapon_, triangles_, TexturePath());
    model.nodes[kRig].position = weapon_.hip * kMetresPerUnit;
    model.nodes[kRig].rotation = weapon_.carry;
    model.AddNode("Sight", (weapon_.hip + weapon_.eye) * kMetresPerUnit);
    model.Save("Weapons/" + name_);
  }

  /// It shares the first-person model's texture.
  void SaveWorldModel(const std::string& name) const {
    ToProp(Bare(), TexturePath()).Save("Weapons/World/" + name);
  }

  void SaveProp() const {
    texture_.Save(TexturePath());
    SaveWorldModel(name_);
  }

  void SaveShopPictures(const std::string& key) const {
    Image picture = ShopPicture(texture_);
    picture.Save("Guns/" + key);
    picture.Blur(7).Blur(7).Apply([](Vec2, Color old) {
      return Color::Hex(0xFFC050, Clamp01(2.4f * old.a) * Lerp(1.0f, 0.35f, old.a));
    });
    picture.Save("Guns/Glow/" + key + "_glow");
  }

  void SaveSkin(const std::string& key) const {
    const Image skin = painter_.Paint(weapon_.skin);
    skin.Save("Weapons/" + name_ + "_skin");
    ShopPicture(skin).Save("WeaponsTrim/" + key);
  }

  void SaveIcon(const std::string& name) const {
    Portrait(Bare(), texture_, Euler(0.0f, -90.0f, 0.0f), 256, 128)
        .Apply([](Vec2, Color old) {
          return colors::kWhite.Scaled(Lerp(0.72f, 1.0f, 4.0f * old.g)).WithAlpha(old.a);
        })
        .Save("Guns/Icons/" + name);
  }

 private:
  std::vector<Triangle> Assemble(Step build, Step animate, int size) {
    build(weapon_);
    if (animate) {
      AddHands(weapon_);
      animate(weapon_);
    }
    return Unwrap(weapon_, size, size);
  }

  std::string TexturePath() const { return "Weapons/" + name_ + "_default"; }

  std::vector<Triangle> Bare() const {
    std::vector<Triangle> bare = triangles_;
    std::erase_if(bare,
                  [](const Triangle& triangle) { return triangle.solid->node >= kRightHand; });
    return bare;
  }

  Image ShopPicture(const Image& texture) const {
    const Image subject = Portrait(Bare(), texture, Euler(9.0f, 102.0f, 5.0f), 640, 320);
    // A faint halo keeps thin dark parts readable.
    Image picture = subject;
    picture.Blur(2).Apply([](Vec2, Color old) { return Color::Hex(0xC8D4E0, 0.4f * old.a); });
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) picture.Blend(x, y, subject.At(x, y));
    }
    return picture;
  }

  std::string name_;
  Weapon weapon_;
  std::vector<Triangle> triangles_;
  Painter painter_;
  Image texture_;
};

void BakeGun(const ShopGun& gun) {
  const Workbench bench(gun.name, gun.build, AddGunMotions, kGunTextureSize);
  bench.SaveFirstPerson();
  bench.SaveWorldModel(gun.name);
  bench.SaveShopPictures(std::to_string(gun.number));
  bench.SaveSkin(std::to_string(gun.number));
  bench.SaveIcon(gun.name);
}

const std::vector<Recipe> kGuns = [] {
  std::vector<Recipe> recipes;
  for (const ShopGun& gun : kShopGuns) {
    recipes.emplace_back(std::string("Weapons/") + gun.name, [&gun] { BakeGun(gun); });
  }
  return recipes;
}();

const Recipe kKnife("Weapons/Knife", [] {
  const Workbench bench("Knife", BuildKnife, AddKnifeMotions, kEquipmentTextureSize);
  bench.SaveFirstPerson();
  bench.SaveIcon("Knife");
});

const Recipe kGrenade("Weapons/Grenade", [] {
  const Workbench bench("GrenadeHands", BuildGrenade, AddGrenadeMotions, kEquipmentTextureSize);
  bench.SaveFirstPerson();
  bench.SaveWorldModel("Grenade");
  bench.SaveShopPictures("Grenade");
  bench.SaveIcon("Grenade");
});

const Recipe kGoggles("Weapons/Goggles", [] {
  Workbench("GogglesHands", BuildGoggles, AddGogglesMotions, kEquipmentTextureSize)
      .SaveFirstPerson();
});

const Recipe kArmor("Weapons/Armor", [] {
  Workbench("Armor", BuildArmor, nullptr, kEquipmentTextureSize).SaveShopPictures("Armor");
});

const Recipe kAmmunition("Weapons/Ammunition", [] {
  Workbench("Rocket", BuildRocket, nullptr, 128).SaveProp();
  Workbench("Shell", BuildShell, nullptr, 32).SaveProp();
});

}  // namespace
}  // namespace bake::weapons
