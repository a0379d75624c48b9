#pragma once
// Which rows of a list are selected, under one of three modes, with the anchor (where the
// last selection gesture started) and the lead (where it ended). -1 means "no index"; an
// operation given -1 for either end of an interval does nothing. The selection is kept as
// intervals, so any interval costs the same, to INT_MAX.
//
// Thread contract: user-interface thread only.

#include <map>

#include "ui/core/Object.h"
#include "ui/toolkit/events/ListSelectionListener.h"
#include "util/ListenerList.h"

namespace ui {

enum ListSelectionMode : int {
  LIST_SELECTION_MODE_MULTIPLE_INTERVAL = 0,
  LIST_SELECTION_MODE_SINGLE = 1,
  LIST_SELECTION_MODE_SINGLE_INTERVAL = 2,
  LIST_SELECTION_MODE__count = 3
};

class ListSelectionModel : public Object {
 public:
  // The selection becomes exactly [a, b] ([b, b] in SINGLE mode); one event when it changed.
  void setSelectionInterval(int a, int b);
  // MULTIPLE_INTERVAL adds [a, b]; SINGLE_INTERVAL extends the selection when the interval
  // touches one of its ends and replaces it otherwise; SINGLE selects b alone.
  void addSelectionInterval(int a, int b);
  // In SINGLE_INTERVAL mode a removal that would split the selection removes through to its end.
  void removeSelectionInterval(int a, int b);
  void clearSelection();

  bool isSelectedIndex(int index) const;
  bool isSelectionEmpty() const { return runs_.empty(); }
  int getMinSelectionIndex() const { return runs_.empty() ? -1 : runs_.begin()->first; }
  int getMaxSelectionIndex() const { return runs_.empty() ? -1 : runs_.rbegin()->second; }
  // First index to last, inclusive, ascending; neither overlapping nor touching.
  std::map<int, int> const& getSelectedIntervals() const { return runs_; }

  int getAnchorSelectionIndex() const { return anchor_; }
  int getLeadSelectionIndex() const { return lead_; }
  void setAnchorSelectionIndex(int index);
  // Extends the anchor's state (selected or not) from the anchor to `index`.
  void setLeadSelectionIndex(int index);

  ListSelectionMode getSelectionMode() const { return mode_; }
  // Refuses an unknown mode with a warning; SINGLE and SINGLE_INTERVAL trim the selection.
  void setSelectionMode(ListSelectionMode mode);

  bool isValueAdjusting() const { return valueIsAdjusting_; }
  void setValueIsAdjusting(bool adjusting);

  // Rows were inserted after `index` (or before it): the selection moves with its rows.
  // A selected `index` extends over the new rows except in SINGLE mode. No event.
  void insertIndexInterval(int index, int length, bool before);
  // Rows [a, b] were removed: their selection goes, later rows move down. No event.
  void removeIndexInterval(int a, int b);

  void addListSelectionListener(ListSelectionListener* listener) { listeners_.addListener(listener); }
  void removeListSelectionListener(ListSelectionListener* listener) { listeners_.removeListener(listener); }

 private:
  void fireValueChanged(int firstIndex, int lastIndex);
  // Whether anything changed.
  bool addRun(int first, int last);
  bool removeRun(int first, int last);

  util::ListenerList<ListSelectionListener> listeners_;
  std::map<int, int> runs_;
  ListSelectionMode mode_ = LIST_SELECTION_MODE_SINGLE;
  int anchor_ = -1;
  int lead_ = -1;
  bool valueIsAdjusting_ = false;
};

}  // namespace ui
