#pragma once
// Chooses the combo-box element a typed character selects.
//
// Thread contract: user-interface thread only.

#include "ui/core/Object.h"

namespace ui {

class ComboBoxModel;

class KeySelectionManager : public Object {
 public:
  // The index of the element to select for `key`; -1 for none.
  virtual int selectionForKey(char key, ComboBoxModel const& model) = 0;
};

}  // namespace ui
