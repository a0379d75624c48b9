#pragma once
// Makes the component that paints one row of a list (or a combo box's current value).
//
// Thread contract: user-interface thread only.

#include "ui/core/Object.h"
#include "util/Ref.h"

namespace ui {

class Component;
class List;

class ListCellRenderer : public Object {
 public:
  // The component that paints `value`, which may be null; `index` is -1 for a value that is
  // not a row (a combo box's current value).
  virtual util::Ref<Component> createListCellRendererComponent(List* list, Object* value, int index,
                                                               bool isSelected, bool hasFocus) = 0;
};

}  // namespace ui
