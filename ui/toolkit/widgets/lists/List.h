#pragma once
// A component that shows the elements of a list model one row each, painted by a cell
// renderer, with a selection kept in a list selection model. Row geometry comes from the
// delegate (a ListUi); without one the geometry answers are empty. Dragging is not supported.
//
// Thread contract: user-interface thread only.

#include <vector>

#include "ui/color/Color.h"
#include "ui/core/Bias.h"
#include "ui/toolkit/events/ListDataListener.h"
#include "ui/toolkit/events/ListSelectionListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/lists/ListCellRenderer.h"
#include "ui/toolkit/widgets/lists/ListModel.h"
#include "ui/toolkit/widgets/lists/ListSelectionModel.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class ListUi;

class List : public Component, private ListDataListener, private ListSelectionListener {
 public:
  // A new DefaultListModel.
  List();
  // Retains `model` (null for none).
  explicit List(ListModel* model);
  ~List() override;

  // Selection: forwarded to the selection model; -1, false or nothing without one.
  void addSelectionInterval(int a, int b);
  void clearSelection();
  int getAnchorSelectionIndex() const;
  int getLeadSelectionIndex() const;
  int getMaxSelectionIndex() const;
  int getMinSelectionIndex() const;
  // The smallest selected index.
  int getSelectedIndex() const { return getMinSelectionIndex(); }
  ListSelectionMode getSelectionMode() const;
  bool isSelectedIndex(int index) const;
  bool isSelectionEmpty() const;
  bool isValueAdjusting() const;
  void removeSelectionInterval(int a, int b);
  // -1 changes nothing; an index that is not a row is refused with a warning.
  void setSelectedIndex(int index);
  void setSelectionInterval(int a, int b);
  void setSelectionMode(ListSelectionMode mode);
  void setValueIsAdjusting(bool adjusting);

  // Ascending; only rows the model has.
  std::vector<int> getSelectedIndices() const;
  std::vector<Object*> getSelectedValues() const;
  // The element at the smallest selected index; null when none.
  Object* getSelectedValue() const;
  void setSelectedIndices(int const* indices, unsigned int count);
  // Selects, in turn, every row whose element is `value` (by pointer).
  void setSelectedValue(Object* value, bool shouldScroll);

  ListModel* getModel() const { return model_.get(); }
  // Fires "model".
  void setModel(ListModel* model);
  // A new DefaultListModel of the values.
  void setListData(Object* const* values, unsigned int count);
  ListSelectionModel* getSelectionModel() const { return selectionModel_.get(); }
  void setSelectionModel(ListSelectionModel* selectionModel);
  ListCellRenderer* getCellRenderer() const { return cellRenderer_.get(); }
  // Fires "cellRenderer".
  void setCellRenderer(ListCellRenderer* renderer);

  // -1 lets the rows decide. A change fires "fixedCellWidth" / "fixedCellHeight".
  int getFixedCellWidth() const { return fixedCellWidth_; }
  void setFixedCellWidth(int width);
  int getFixedCellHeight() const { return fixedCellHeight_; }
  void setFixedCellHeight(int height);
  // A value sizes every cell like its own rendering; fires "prototypeCellValue".
  Object* getPrototypeCellValue() const { return prototypeCellValue_.get(); }
  void setPrototypeCellValue(Object* value);

  Color getSelectionBackground() const { return selectionBackground_; }
  void setSelectionBackground(Color const& color);
  Color getSelectionForeground() const { return selectionForeground_; }
  void setSelectionForeground(Color const& color);
  int getVisibleRowCount() const { return visibleRowCount_; }
  void setVisibleRowCount(int count);

  bool isDragEnabled() const { return false; }
  void setDragEnabled(bool) {}

  // Row geometry in the list's coordinates, through the delegate.
  Rectangle getCellBounds(int index0, int index1) const;
  Point indexToLocation(int index) const;
  int locationToIndex(Point const& p) const;
  // Scrolls the row into the view of an enclosing viewport, as little as needed; nothing
  // when it is in view already.
  void ensureIndexIsVisible(int index);
  // The part of the list that its parent shows, in the list's coordinates.
  Rectangle getVisibleRect() const;
  // The rows that meet the part of the list its parent shows; -1 when none.
  int getFirstVisibleIndex() const;
  int getLastVisibleIndex() const;
  // The first row from `start` (BIAS_FORWARD: upwards; BIAS_BACKWARD: from start - 1
  // downwards) whose text begins with `prefix` (case-sensitive); -1 when none. No wrap-around.
  int getNextMatch(char const* prefix, int start, Bias bias) const;

  void addListSelectionListener(ListSelectionListener* listener) {
    selectionListeners_.addListener(listener);
  }
  void removeListSelectionListener(ListSelectionListener* listener) {
    selectionListeners_.removeListener(listener);
  }

 private:
  void contentsChanged(ListDataEvent& event) override;
  void intervalAdded(ListDataEvent& event) override;
  void intervalRemoved(ListDataEvent& event) override;
  void valueChanged(ListSelectionEvent& event) override;

  ListUi* getListUi() const;
  void changed();

  util::ListenerList<ListSelectionListener> selectionListeners_;
  util::Ref<ListModel> model_;
  util::Ref<ListSelectionModel> selectionModel_;
  util::Ref<ListCellRenderer> cellRenderer_;
  util::Ref<Object> prototypeCellValue_;
  Color selectionBackground_{0.37F, 0.53F, 0.98F, 1.0F};
  Color selectionForeground_{0.95F, 0.95F, 0.95F, 1.0F};
  int fixedCellWidth_ = -1;
  int fixedCellHeight_ = -1;
  int visibleRowCount_ = -1;
};

}  // namespace ui
