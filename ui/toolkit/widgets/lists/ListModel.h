#pragma once
// The elements a list or a combo box shows, with listeners told of every change.
//
// Thread contract: user-interface thread only.

#include "ui/core/Object.h"

namespace ui {

class ListDataListener;

class ListModel : public Object {
 public:
  virtual void addListDataListener(ListDataListener* listener) = 0;
  // Null, with a warning, past the end.
  virtual Object* getElementAt(unsigned int index) const = 0;
  virtual unsigned int getSize() const = 0;
  virtual void removeListDataListener(ListDataListener* listener) = 0;
};

}  // namespace ui
