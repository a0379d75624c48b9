#pragma once
// Which one of several items is selected (-1 for none): the model behind popup menus' armed
// item and tabbed panes' shown page.
//
// Thread contract: user-interface thread only.

#include "ui/core/Object.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "util/ListenerList.h"

namespace ui {

class SingleSelectionModel : public Object {
 public:
  int getSelectedIndex() const { return selectedIndex_; }
  bool isSelected() const { return selectedIndex_ >= 0; }
  // A different index is stored and announced; the same index changes nothing.
  void setSelectedIndex(int index);
  void clearSelection() { setSelectedIndex(-1); }

  void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

 private:
  util::ListenerList<ChangeListener> changeListeners_;
  int selectedIndex_ = -1;
};

}  // namespace ui
