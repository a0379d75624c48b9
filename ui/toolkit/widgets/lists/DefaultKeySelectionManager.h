#pragma once
// The combo box's own key selection: the next element after the selected one whose text
// starts with the typed character (ignoring case), wrapping round to the first, so that
// typing the same letter again steps through the elements that start with it.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/lists/KeySelectionManager.h"

namespace ui {

class DefaultKeySelectionManager : public KeySelectionManager {
 public:
  int selectionForKey(char key, ComboBoxModel const& model) override;
};

}  // namespace ui
