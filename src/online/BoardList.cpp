/*
 * Clears the old rows, sizes the content for the new ones and returns these in display order.
 */
#include "online/BoardList.h"

#include "engine/ui/Frame.h"
#include "engine/ui/controls/ScrollView.h"

namespace game {

std::vector<Object*> BoardList::Refill(int rowCount) const {
  Frame& content = *scrollview->content;
  for (Object* old : content.object().children()) old->SetActive(false).Destroy();
  // With an itemHeight of 0.125, 8 rows span 1.0 and 16 rows 2.0.
  content.anchorMax.y = content.anchorMin.y + itemHeight * static_cast<float>(rowCount);

  std::vector<Object*> rows;
  rows.reserve(rowCount);
  for (int i = 0; i < rowCount; ++i) rows.push_back(&Instantiate(scrollItem, content.object()));
  scrollview->SetPosition(1.0f);
  return rows;
}

}  // namespace game
