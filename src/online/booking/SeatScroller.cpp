/*
 * Fills a grid layout with one cell for each seat, row by row, every row led by a title cell.
 * Start records the content's upper anchor, filling adds to it and clearing puts it back, so one
 * map must be cleared before the next is filled.
 */
#include "online/booking/SeatScroller.h"

#include "engine/ui/Frame.h"
#include "engine/ui/layout/Layout.h"
#include "online/booking/BookingReplies.h"
#include "online/booking/SeatPrefab.h"

namespace game {

void SeatScroller::Start() { defaultAnchors = contentRect->anchorMax; }

void SeatScroller::ClearScrollView() {
  for (Object* cell : contentRect->object().children()) cell->SetActive(false).Destroy();
  contentRect->anchorMax = defaultAnchors;
}

void SeatScroller::populateScrollView(const SeatGrid& grid) {
  Object& content = contentRect->object();
  // One more column for the title: a plan 12 seats wide needs 13 cells in a row.
  const int columns = grid.width() + 1;
  const int height = static_cast<int>(grid.rows.size());
  content.Require<GridLayout>().columns = columns;
  contentRect->anchorMax += Vec2(itemWidth * columns, itemHeight * (height - 1));

  for (int row = 0; row < height; ++row) {
    Instantiate(rowTitleItem, content)
        .Require<SeatPrefab>()
        .AssignRowTitle(grid.GetValidRowName(row));
    for (const BookingInterface::SeatData& seat : grid.rows[row]) {
      Object& cell = Instantiate(ScrollItem, content).SetName("Seat " + seat.rowname + seat.seatno);
      cell.Require<SeatPrefab>().AssignSeatData(seat);
    }
  }
}

}  // namespace game
