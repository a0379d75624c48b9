#pragma once
// A combo box's elements and its one selected item. The selected item is always one of the
// elements (or null), so removing it clears the selection.
//
// Kept for callers that rely on them: getIndexOf answers 0 for an item that is not in the
// model, so selecting such an item (or null) selects the first element.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/lists/DefaultListModel.h"

namespace ui {

class ComboBoxModel : public DefaultListModel {
 public:
  void removeElementAt(unsigned int index) override;
  // From the last element to the first, one notification each.
  void removeAllElements() override;

  // The index of the first element that is `item` (by pointer); 0 when there is none.
  int getIndexOf(Object* item) const;
  Object* getSelectedItem() const { return selectedItem_; }
  // Selects the element at getIndexOf(item) and announces its index; nothing for the
  // current item. An empty model has nothing to select: refused with a warning.
  void setSelectedItem(Object* item);

 private:
  Object* selectedItem_ = nullptr;
};

}  // namespace ui
