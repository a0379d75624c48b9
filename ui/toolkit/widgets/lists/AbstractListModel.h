#pragma once
// A list model's listener list and its three notifications; subclasses keep the elements.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/events/ListDataListener.h"
#include "ui/toolkit/widgets/lists/ListModel.h"
#include "util/ListenerList.h"

namespace ui {

class AbstractListModel : public ListModel {
 public:
  // Counted: a listener added twice stays until it is removed twice.
  void addListDataListener(ListDataListener* listener) override { listeners_.addListener(listener); }
  void removeListDataListener(ListDataListener* listener) override { listeners_.removeListener(listener); }

 protected:
  // Each sends one event over [index0, index1] to every listener in order.
  void fireContentsChanged(int index0, int index1);
  void fireIntervalAdded(int index0, int index1);
  void fireIntervalRemoved(int index0, int index1);

 private:
  void fire(unsigned int id, int index0, int index1);

  util::ListenerList<ListDataListener> listeners_;
};

}  // namespace ui
