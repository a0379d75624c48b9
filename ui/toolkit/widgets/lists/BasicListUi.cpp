/*
 * Lays a list's rows out, paints them and turns presses into selections. Row heights and one
 * shared cell width are cached in mutable fields. updateLayout rebuilds them only when stale_ is
 * set (by model data, selection and row-sizing property events) or when the list's Graphics
 * pointer differs from the one last measured with. Every public query calls updateLayout first,
 * then walks the cached heights down from the top inset. installUi attaches the delegate as
 * listener to the list and its model, and uninstallUi detaches it again, only from the list it was
 * installed on.
 */
#include "ui/toolkit/widgets/lists/BasicListUi.h"

#include <algorithm>
#include <cstring>

#include "ui/core/PropertyChangeEvent.h"
#include "ui/graphics/Graphics.h"
#include "ui/graphics/GraphicsState.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/widgets/lists/ListCellRenderer.h"
#include "ui/toolkit/widgets/lists/ListModel.h"

namespace ui {

namespace {

// The properties that change how rows measure.
bool sizesRows(char const* property) {
  // Exact name match; any other property, such as a colour, leaves the cached layout in place.
  for (char const* name :
       {"model", "font", "fixedCellWidth", "fixedCellHeight", "prototypeCellValue", "cellRenderer"}) {
    if (std::strcmp(property, name) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

Rectangle BasicListUi::getCellBounds(List const& list, int index0, int index1) const {
  updateLayout(list);
  int const count = getRowCount();
  // Either index outside the laid-out rows gives an empty rectangle.
  if (index0 < 0 || index0 >= count || index1 < 0 || index1 >= count) {
    return Rectangle();
  }
  Rectangle const first(0, getRowY(list, index0), cellWidth_, getRowHeight(index0));
  Rectangle const second(0, getRowY(list, index1), cellWidth_, getRowHeight(index1));
  // The union covers both rows and every row between, in either index order: heights 10, 12, 14
  // under a top inset of 2, indexes 2 and 0 give y from 2 to 40.
  return first.getUnion(second);
}

Dimension BasicListUi::getPreferredSize(Component const& c) const {
  auto const* list = dynamic_cast<List const*>(&c);
  if (list == nullptr) {
    return Dimension(0, 0);
  }
  updateLayout(*list);
  Insets const insets = list->getInsets();
  // getRowY at the row count is the top inset plus every row height; the bottom inset is then
  // added, and the width gets both side insets.
  return Dimension(cellWidth_ + insets.left + insets.right, getRowY(*list, getRowCount()) + insets.bottom);
}

Point BasicListUi::indexToLocation(List const& list, int index) const {
  updateLayout(list);
  if (index < 0 || index >= getRowCount()) {
    return Point(-1, -1);
  }
  // x is always 0; only y carries the top inset.
  return Point(0, getRowY(list, index));
}

void BasicListUi::installUi(Component& c) {
  auto* list = dynamic_cast<List*>(&c);
  if (list == nullptr) {
    return;
  }
  list_ = list;
  list->addPropertyChangeListener(this);
  list->addListSelectionListener(this);
  list->addMouseListener(this);
  observeModel(list->getModel());
  stale_ = true;
}

int BasicListUi::locationToIndex(List const& list, Point const& p) const {
  updateLayout(list);
  // Only y decides the row, and points above the top inset or below the last row give -1. With
  // heights 10 and 12 under a top inset of 2, y 13 falls in row 1, which spans 12 to 24.
  int y = list.getInsets().top;
  for (int i = 0; i < getRowCount(); ++i) {
    int const height = getRowHeight(i);
    if (p.y >= y && p.y < y + height) {
      return i;
    }
    y += height;
  }
  return -1;
}

void BasicListUi::paint(Graphics& g, Component const& c) {
  auto const* list = dynamic_cast<List const*>(&c);
  if (list == nullptr || list->getModel() == nullptr || list->getSelectionModel() == nullptr ||
      list->getCellRenderer() == nullptr) {
    return;
  }
  updateLayout(*list);
  // The renderer takes a non-const list.
  auto* mutableList = const_cast<List*>(list);
  ListModel* model = list->getModel();
  int const lead = list->getLeadSelectionIndex();
  if (!g.isClipEnabled()) {
    // A clip left behind while clipping was off is stale: start from the list's own area.
    g.setClip(0, 0, list->getWidth(), list->getHeight());
    g.setClipEnabled(true);
  }
  // Never reaches past either the laid-out rows or the model's current size.
  int const count = std::min(getRowCount(), static_cast<int>(model->getSize()));
  int y = list->getInsets().top;
  // y advances by the height of the row just painted before i moves on.
  for (int i = 0; i < count; y += getRowHeight(i), ++i) {
    util::Ref<Component> const cell = list->getCellRenderer()->createListCellRendererComponent(
        mutableList, model->getElementAt(static_cast<unsigned int>(i)), i, list->isSelectedIndex(i),
        i == lead);
    if (!cell) {
      continue;
    }
    int const height = getRowHeight(i);
    // Saved per row so that the translation, clip, font and colour of one cell do not carry into
    // the next.
    GraphicsState const state(g);
    g.translate(0, y);
    g.clipRect(0, 0, cellWidth_, height);
    cell->setBounds(0, 0, cellWidth_, height);
    g.setFont(cell->getFont());
    g.setColor(cell->getForegroundColor());
    cell->paint(g);
    state.restore(g);
  }
}

void BasicListUi::uninstallUi(Component& c) {
  if (&c != list_) {
    return;
  }
  // Stops listening to the model before the list listeners go; list_ is cleared last.
  observeModel(nullptr);
  list_->removePropertyChangeListener(this);
  list_->removeListSelectionListener(this);
  list_->removeMouseListener(this);
  list_ = nullptr;
}

void BasicListUi::mousePressed(MouseEvent& event) {
  if (list_ == nullptr) {
    return;
  }
  int const index = locationToIndex(*list_, event.getPoint());
  if (index >= 0) {
    // Presses outside every row leave the selection as it is.
    list_->setSelectedIndex(index);
  }
}

void BasicListUi::propertyChange(PropertyChangeEvent& event) {
  if (!sizesRows(event.getPropertyName())) {
    return;
  }
  if (std::strcmp(event.getPropertyName(), "model") == 0 && list_ != nullptr) {
    // A new model needs the data listener; observeModel lets go of the old one.
    observeModel(list_->getModel());
  }
  stale_ = true;
}

void BasicListUi::observeModel(ListModel* model) {
  // The callback joins the newly held model and leaves the one given up.
  detail::swapListenedModel(observedModel_, model, [this](ListModel& held, bool join) {
    join ? held.addListDataListener(this) : held.removeListDataListener(this);
  });
}

void BasicListUi::updateLayout(List const& list) const {
  // Rows measured outside a panel measure again inside one, at the panel's device scale.
  Graphics const* graphics = list.getGraphics();
  // The cached layout stays valid only while nothing marked it stale and the same Graphics is in
  // use.
  if (!stale_ && graphics == measuredWith_) {
    return;
  }
  stale_ = false;
  measuredWith_ = graphics;
  ListModel* model = list.getModel();
  ListCellRenderer* renderer = list.getCellRenderer();
  int const count = model != nullptr ? static_cast<int>(model->getSize()) : 0;
  int const fixedWidth = list.getFixedCellWidth();
  int const fixedHeight = list.getFixedCellHeight();
  // -1 lets the widest measured cell win below.
  cellWidth_ = fixedWidth >= 0 ? fixedWidth : -1;
  // Without a fixed height each row takes its own; the fixed one stands until then.
  rowHeights_.assign(static_cast<std::size_t>(count), std::max(fixedHeight, 0));
  // When both sizes are fixed, or there is nothing to measure with, the fixed height (or 0) stands
  // for every row. Without a fixed width, cellWidth_ then stays -1.
  if ((fixedWidth >= 0 && fixedHeight >= 0) || renderer == nullptr) {
    return;
  }
  auto* mutableList = const_cast<List*>(&list);
  int const anchor = list.getAnchorSelectionIndex();
  for (int i = 0; i < count; ++i) {
    // Measures with the anchor index as the focus flag, where paint uses the lead.
    util::Ref<Component> const cell = renderer->createListCellRendererComponent(
        mutableList, model->getElementAt(static_cast<unsigned int>(i)), i, list.isSelectedIndex(i),
        i == anchor);
    if (!cell) {
      continue;
    }
    Dimension const size = cell->getPreferredSize();
    if (fixedHeight < 0) {
      // Example: a fixed height of 20 and no fixed width keep every row at 20 while the width
      // grows to the widest preferred width.
      rowHeights_[static_cast<std::size_t>(i)] = size.getHeight();
    }
    if (fixedWidth < 0) {
      cellWidth_ = std::max(cellWidth_, size.getWidth());
    }
  }
}

int BasicListUi::getRowHeight(int index) const {
  // Expects an index in [0, getRowCount()); the callers check the range first.
  return rowHeights_[static_cast<std::size_t>(index)];
}

int BasicListUi::getRowY(List const& list, int index) const {
  int y = list.getInsets().top;
  // Sums the heights above the row, so the cost grows with the index.
  for (int i = 0; i < index; ++i) {
    y += getRowHeight(i);
  }
  return y;
}

}  // namespace ui
