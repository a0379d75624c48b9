/*
 * Holds one selected index and tells change listeners each time it really changes.
 */
#include "ui/toolkit/widgets/SingleSelectionModel.h"

#include "ui/toolkit/events/ChangeEvent.h"

namespace ui {

void SingleSelectionModel::setSelectedIndex(int index) {
  if (index == selectedIndex_) {
    return;
  }
  // Stored before notifying, so listeners that call getSelectedIndex read the new value.
  selectedIndex_ = index;
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace ui
