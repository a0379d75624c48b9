#pragma once

namespace ui {

class ItemListener;
class Object;

// A component with a selectable item (a combo box) that tells item listeners when the
// selection changes.
class ItemSelectable {
 public:
  virtual ~ItemSelectable() = default;

  virtual void addItemListener(ItemListener* listener) = 0;
  // Null without a selection.
  virtual Object* getSelectedObject() const = 0;
  virtual unsigned int getSelectedObjectCount() const = 0;
  virtual void removeItemListener(ItemListener* listener) = 0;
};

}  // namespace ui
