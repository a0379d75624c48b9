#pragma once
// Makes the component that paints one row of a list (or a combo box's current value).
//
// Thread contract: user-interface thread only.

#include "ui/Object.h"

namespace ui {

class Component;
class List;

class ListCellRenderer : public Object {
 public:
  // `value` may be null; `index` is -1 for a value that is not a row (a combo box's current
  // value). The caller releases the component it is given.
  virtual Component* getListCellRendererComponent(List* list, Object* value, int index, bool isSelected,
                                                  bool hasFocus) = 0;
};

}  // namespace ui
