#pragma once

namespace game {

/// The older template menu, with its map carousel, level grids and weapon carousel.
void BuildOlderMenuScene();
/// The older swipe shop with its first-run tutorial.
void BuildOlderShopScene();

}  // namespace game
