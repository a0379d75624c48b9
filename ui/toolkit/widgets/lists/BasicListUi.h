#pragma once
// The list's delegate: lays its rows out from the renderer's components (or the fixed cell
// sizes), paints each row with its renderer component, and selects the row under a press.
// One delegate serves one list; its row layout is rebuilt lazily whenever something that
// sizes rows changed (model, selection, font, renderer, fixed sizes, the graphics measured with).
//
// Thread contract: user-interface thread only.

#include <vector>

#include "ui/core/PropertyChangeListener.h"
#include "ui/toolkit/events/ListDataListener.h"
#include "ui/toolkit/events/ListSelectionListener.h"
#include "ui/toolkit/events/MouseAdapter.h"
#include "ui/toolkit/widgets/lists/ListUi.h"

namespace ui {

class Graphics;
class ListModel;

class BasicListUi : public ListUi,
                    private ListDataListener,
                    private ListSelectionListener,
                    private MouseAdapter,
                    private PropertyChangeListener {
 public:
  Rectangle getCellBounds(List const& list, int index0, int index1) const override;
  // (width + left + right, total row height + top + bottom); minimum and maximum alike.
  Dimension getPreferredSize(Component const& c) const override;
  Point indexToLocation(List const& list, int index) const override;
  void installUi(Component& c) override;
  int locationToIndex(List const& list, Point const& p) const override;
  void paint(Graphics& g, Component const& c) override;
  void uninstallUi(Component& c) override;

 private:
  void contentsChanged(ListDataEvent&) override { stale_ = true; }
  void intervalAdded(ListDataEvent&) override { stale_ = true; }
  void intervalRemoved(ListDataEvent&) override { stale_ = true; }
  void valueChanged(ListSelectionEvent&) override { stale_ = true; }
  void mousePressed(MouseEvent& event) override;
  void propertyChange(PropertyChangeEvent& event) override;

  void observeModel(ListModel* model);
  void updateLayout(List const& list) const;
  int getRowHeight(int index) const;
  int getRowCount() const { return static_cast<int>(rowHeights_.size()); }
  // The top of each row, from the top inset.
  int getRowY(List const& list, int index) const;

  List* list_ = nullptr;
  ListModel* observedModel_ = nullptr;
  mutable std::vector<int> rowHeights_;
  mutable Graphics const* measuredWith_ = nullptr;
  // The width every row is painted with: the fixed cell width, or the widest renderer
  // component (-1 for no rows).
  mutable int cellWidth_ = 10;
  mutable bool stale_ = true;
};

}  // namespace ui
