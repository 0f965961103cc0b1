/*
 * Checks where frames end up on the screen, in pixels with y pointing up, after anchors, scale,
 * roll and automatic layouts have been applied. Each test builds boxes under the fixture's canvas
 * and compares their screen rectangles.
 */
#include "UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

void ExpectRect(const Object& object, Vec2 min, Vec2 size) {
  const Rect rect = object.Require<Frame>().ScreenRect();
  EXPECT_LT(Distance(rect.min, min) + Distance(rect.size, size), 0.01f)
      << object.name() << " is at " << rect.min.x << "," << rect.min.y << " and " << rect.size.x
      << " by " << rect.size.y;
}

TEST_F(LayoutTest, AnchorsFollowTheScreenAtEveryShape) {
  Object& corner = screen->AddChild("Corner");
  corner.Add<Frame>().Pin({1, 1}, {-10, -20}, {100, 50});
  // On a screen of 1280 by 720 the right edge is 1280 - 10 = 1270, so x is 1270 - 100 = 1170. The
  // larger screen below doubles offsets and sizes alike.
  ExpectRect(corner, {1170, 650}, {100, 50});
  app::SetScreenSize({3360, 1440});
  ExpectRect(corner, {3140, 1300}, {200, 100});
  app::SetScreenSize({480, 800});
  ExpectRect(corner, {425, 765}, {50, 25});
}

TEST_F(LayoutTest, ScaleAndRollTurnAboutThePivotAndMoveWhereTouchesLand) {
  Object& arm = Box(*screen, "Arm", {300, 300}, {100, 20});
  arm.Add<Image>().catchesTouches = true;
  arm.SetLocalEulerAngles({0, 0, 90}).SetLocalScale({2, 1, 1});
  ExpectRect(arm, {280, 300}, {20, 200});
  EXPECT_EQ(ui::ObjectAt({290, 490}), &arm);
  // This point lies in the box as it was before the roll.
  EXPECT_EQ(ui::ObjectAt({350, 310}), nullptr);
}

TEST_F(LayoutTest, LinesAndGridsPlaceTheShownChildren) {
  Object& column = Box(*screen, "Column", {0, 0}, {200, 10});
  auto& line = column.Add<LineLayout>(LineLayout::Direction::Column, 10.0f);
  line.padding = Padding::All(5);
  line.fitsContent = true;
  Object& first = Box(column, "First", {}, {100, 40});
  Box(column, "Hidden", {}, {100, 40}).SetActive(false);
  Object& cells = column.AddChild("Cells");
  cells.Add<GridLayout>(2, Vec2{50, 20}, Vec2{10, 10}).fitsContent = true;
  for (int i = 0; i < 3; ++i) Box(cells, "Cell", {}, {});

  // Height is padding 5 + 40 + gap 10 + grid 50 + padding 5 = 110; the hidden child adds neither
  // height nor gap.
  ExpectRect(column, {0, 0}, {200, 110});
  ExpectRect(first, {50, 65}, {100, 40});
  ExpectRect(cells, {5, 5}, {190, 50});
  ExpectRect(cells.child(1), {105, 35}, {50, 20});
  ExpectRect(cells.child(2), {45, 5}, {50, 20});
}

}  // namespace
}  // namespace engine
