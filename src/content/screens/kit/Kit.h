#pragma once

// The vocabulary of every screen. Each Add function makes a child of `parent`, and returns the part
// that a behaviour will want to hold; `.object()` leads from a component to its object.
//
//   Object& screen = AddScreen("Shop");
//   AddBackdrop(screen);
//   AddTitleBar(screen, "Shop").back.onClick.Add(shop, &Shop::Close);
//   Object& card = AddPanel(screen, "Card", Center({0, -20}, {520, 360}));
//   shop.price = AddText(card, "Price", Top({0, 40}, {300, 40}), "", kNumber);
//   Button& buy = AddPrimaryButton(card, "Buy", Bottom({0, 24}, kButtonSize), "Buy");
//   buy.onClick.Add(shop, &Shop::Buy);

#include "content/screens/kit/Basics.h"
#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Pieces.h"
