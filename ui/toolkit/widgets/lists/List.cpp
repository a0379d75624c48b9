/*
 * Holds a list model, a selection model and a cell renderer, each retained. The list listens to
 * both models, so any change in data or selection revalidates and repaints it, and selection
 * changes are also passed on to the list's own selection listeners. Selection calls are forwarded
 * to the selection model, with empty answers when there is none. Row geometry is asked of the
 * installed delegate when it is a ListUi. The visible part of the list is worked out from its
 * parent's bounds, and setters of the model, renderer, prototype value and fixed cell sizes fire
 * property changes.
 */
#include "ui/toolkit/widgets/lists/List.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "ui/core/Integer.h"
#include "ui/core/detail/IndexCheck.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/ListSelectionEvent.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/lists/BasicListUi.h"
#include "ui/toolkit/widgets/lists/DefaultListCellRenderer.h"
#include "ui/toolkit/widgets/lists/DefaultListModel.h"

namespace ui {

// Delegates with a null model, then installs a new default model. The local reference only has to
// outlive setModel, which stores the model in model_.
List::List() : List(nullptr) {
  util::Ref<DefaultListModel> const model = util::Ref<DefaultListModel>::adopt(new DefaultListModel());
  setModel(model.get());
}

List::List(ListModel* model)
    : selectionModel_(util::Ref<ListSelectionModel>::adopt(new ListSelectionModel())),
      cellRenderer_(util::Ref<ListCellRenderer>::adopt(new DefaultListCellRenderer())) {
  // Listening to its own selection model is what routes selection changes through valueChanged to
  // the list's listeners.
  selectionModel_->addListSelectionListener(this);
  util::Ref<BasicListUi> const ui = util::Ref<BasicListUi>::adopt(new BasicListUi());
  setUi(ui.get());
  setModel(model);
}

List::~List() {
  // A delegate that someone else still holds must not keep listening to this list.
  setUi(nullptr);
}

void List::addSelectionInterval(int a, int b) {
  if (selectionModel_) {
    selectionModel_->addSelectionInterval(a, b);
  }
}

void List::clearSelection() {
  if (selectionModel_) {
    selectionModel_->clearSelection();
  }
}

int List::getAnchorSelectionIndex() const {
  return selectionModel_ ? selectionModel_->getAnchorSelectionIndex() : -1;
}

int List::getLeadSelectionIndex() const {
  return selectionModel_ ? selectionModel_->getLeadSelectionIndex() : -1;
}

int List::getMaxSelectionIndex() const {
  return selectionModel_ ? selectionModel_->getMaxSelectionIndex() : -1;
}

int List::getMinSelectionIndex() const {
  return selectionModel_ ? selectionModel_->getMinSelectionIndex() : -1;
}

ListSelectionMode List::getSelectionMode() const {
  return selectionModel_ ? selectionModel_->getSelectionMode() : LIST_SELECTION_MODE_SINGLE;
}

bool List::isSelectedIndex(int index) const {
  return selectionModel_ && selectionModel_->isSelectedIndex(index);
}

bool List::isSelectionEmpty() const {
  return !selectionModel_ || selectionModel_->isSelectionEmpty();
}

bool List::isValueAdjusting() const {
  return selectionModel_ && selectionModel_->isValueAdjusting();
}

void List::removeSelectionInterval(int a, int b) {
  if (selectionModel_) {
    selectionModel_->removeSelectionInterval(a, b);
  }
}

void List::setSelectedIndex(int index) {
  // With no model the bound is 0, so every index other than -1 is refused.
  if (index == -1 || !detail::checkIndex("List::setSelectedIndex", index, model_ ? model_->getSize() : 0)) {
    return;
  }
  setSelectionInterval(index, index);
}

void List::setSelectionInterval(int a, int b) {
  if (selectionModel_) {
    selectionModel_->setSelectionInterval(a, b);
  }
}

void List::setSelectionMode(ListSelectionMode mode) {
  if (selectionModel_) {
    selectionModel_->setSelectionMode(mode);
  }
}

void List::setValueIsAdjusting(bool adjusting) {
  if (selectionModel_) {
    selectionModel_->setValueIsAdjusting(adjusting);
  }
}

std::vector<int> List::getSelectedIndices() const {
  if (!selectionModel_) {
    return {};
  }
  // Rows the model has: a selection may reach far past them.
  std::int64_t const size = model_ ? model_->getSize() : 0;
  std::vector<int> indices;
  for (auto const& [first, last] : selectionModel_->getSelectedIntervals()) {
    // Intervals are clipped at both ends: a selected interval from -3 to 5 in a 4-row model yields
    // 0, 1, 2, 3. The 64-bit counter cannot overflow when last sits at the top of the int range.
    for (std::int64_t i = std::max(first, 0); i <= last && i < size; ++i) {
      indices.push_back(static_cast<int>(i));
    }
  }
  return indices;
}

std::vector<Object*> List::getSelectedValues() const {
  std::vector<Object*> values;
  // getSelectedIndices returns nothing when there is no model, so model_ is only reached when it
  // is set.
  for (int index : getSelectedIndices()) {
    values.push_back(model_->getElementAt(static_cast<unsigned int>(index)));
  }
  return values;
}

Object* List::getSelectedValue() const {
  // The selection model may hold indices the model no longer has, so the smallest one is checked
  // against the model's size.
  int const index = getMinSelectionIndex();
  if (!model_ || index < 0 || static_cast<unsigned int>(index) >= model_->getSize()) {
    return nullptr;
  }
  return model_->getElementAt(static_cast<unsigned int>(index));
}

void List::setSelectedIndices(int const* indices, unsigned int count) {
  if (!selectionModel_) {
    return;
  }
  // The set drops duplicates and sorts, so {3, 1, 3} adds 1 and then 3. A null array counts as
  // empty and only clears the selection.
  std::set<int> const distinct(indices, indices + (indices != nullptr ? count : 0));
  selectionModel_->clearSelection();
  for (int index : distinct) {
    selectionModel_->addSelectionInterval(index, index);
  }
  changed();
}

void List::setSelectedValue(Object* value, bool shouldScroll) {
  unsigned int const size = model_ ? model_->getSize() : 0;
  // Each match calls setSelectionInterval, so with duplicate pointers the last matching row is the
  // one selected last and, when asked, scrolled to last.
  for (unsigned int i = 0; i < size; ++i) {
    if (model_->getElementAt(i) == value) {
      int const index = static_cast<int>(i);
      setSelectionInterval(index, index);
      if (shouldScroll) {
        ensureIndexIsVisible(index);
      }
    }
  }
  // Runs even when no row matched.
  changed();
}

void List::setModel(ListModel* model) {
  // Holding the old model keeps it alive as the event's old value even after the swap drops the
  // list's reference. When no swap happens, nothing is fired.
  util::Ref<ListModel> const old = model_;
  // The callback joins or leaves a model's listeners, which lets the helper move this list from
  // the old model to the new one.
  if (!detail::swapListenedModel(model_, model, [this](ListModel& held, bool join) {
        join ? held.addListDataListener(this) : held.removeListDataListener(this);
      })) {
    return;
  }
  firePropertyChange("model", old.get(), model);
  changed();
}

void List::setListData(Object* const* values, unsigned int count) {
  // addElement refuses nulls with a warning, so the new model may hold fewer than count elements.
  // A null array gives an empty model.
  util::Ref<DefaultListModel> const model = util::Ref<DefaultListModel>::adopt(new DefaultListModel());
  for (unsigned int i = 0; values != nullptr && i < count; ++i) {
    model->addElement(values[i]);
  }
  setModel(model.get());
}

void List::setSelectionModel(ListSelectionModel* selectionModel) {
  if (detail::swapListenedModel(selectionModel_, selectionModel, [this](ListSelectionModel& held, bool join) {
        join ? held.addListSelectionListener(this) : held.removeListSelectionListener(this);
      })) {
    changed();
  }
}

void List::setCellRenderer(ListCellRenderer* renderer) {
  if (renderer == cellRenderer_.get()) {
    return;
  }
  // Moved out so the old renderer stays alive as the event's old value while cellRenderer_ takes
  // the new one.
  util::Ref<ListCellRenderer> const old = std::move(cellRenderer_);
  cellRenderer_.reset(renderer);
  firePropertyChange("cellRenderer", old.get(), renderer);
  changed();
}

void List::setFixedCellWidth(int width) {
  if (width == fixedCellWidth_) {
    return;
  }
  // Integer boxes carry the old and new widths as event values and live until the event has been
  // fired.
  util::Ref<Integer> const old = util::Ref<Integer>::adopt(new Integer(fixedCellWidth_));
  fixedCellWidth_ = width;
  util::Ref<Integer> const now = util::Ref<Integer>::adopt(new Integer(width));
  firePropertyChange("fixedCellWidth", old.get(), now.get());
}

void List::setFixedCellHeight(int height) {
  if (height == fixedCellHeight_) {
    return;
  }
  util::Ref<Integer> const old = util::Ref<Integer>::adopt(new Integer(fixedCellHeight_));
  fixedCellHeight_ = height;
  util::Ref<Integer> const now = util::Ref<Integer>::adopt(new Integer(height));
  firePropertyChange("fixedCellHeight", old.get(), now.get());
}

void List::setPrototypeCellValue(Object* value) {
  util::Ref<Object> const old = std::move(prototypeCellValue_);
  prototypeCellValue_.reset(value);
  // The renderer is asked for row 0, unselected and unfocused. Its preferred size becomes both
  // fixed sizes, so a prototype measuring 120 by 18 sets width 120 and height 18. Clearing the
  // prototype leaves the fixed sizes as they were.
  if (value != nullptr && cellRenderer_) {
    util::Ref<Component> const cell =
        cellRenderer_->createListCellRendererComponent(this, value, 0, false, false);
    if (cell) {
      Dimension const size = cell->getPreferredSize();
      setFixedCellWidth(size.getWidth());
      setFixedCellHeight(size.getHeight());
    }
  }
  firePropertyChange("prototypeCellValue", old.get(), value);
  changed();
}

void List::setSelectionBackground(Color const& color) {
  // Only == is available for Color, hence the negation. A change only repaints and triggers no
  // layout update.
  if (!(color == selectionBackground_)) {
    selectionBackground_ = color;
    repaint();
  }
}

void List::setSelectionForeground(Color const& color) {
  if (!(color == selectionForeground_)) {
    selectionForeground_ = color;
    repaint();
  }
}

void List::setVisibleRowCount(int count) {
  if (count != visibleRowCount_) {
    visibleRowCount_ = count;
    changed();
  }
}

// Without a ListUi delegate the answer is an empty rectangle, which ensureIndexIsVisible treats as
// nothing to scroll to.
Rectangle List::getCellBounds(int index0, int index1) const {
  ListUi const* ui = getListUi();
  return ui != nullptr ? ui->getCellBounds(*this, index0, index1) : Rectangle();
}

Point List::indexToLocation(int index) const {
  ListUi const* ui = getListUi();
  return ui != nullptr ? ui->indexToLocation(*this, index) : Point();
}

int List::locationToIndex(Point const& p) const {
  ListUi const* ui = getListUi();
  return ui != nullptr ? ui->locationToIndex(*this, p) : -1;
}

void List::ensureIndexIsVisible(int index) {
  Rectangle const cell = getCellBounds(index, index);
  Rectangle const visible = getVisibleRect();
  // Nothing to do for a row with no bounds or one already wholly inside the visible part.
  if (cell.isEmpty() || (cell.y >= visible.y && cell.y + cell.height <= visible.y + visible.height)) {
    return;
  }
  // A viewport brings the rectangle's top into view first: for a row below the visible part,
  // ask for the stretch that ends with the row, so the list moves no further than needed.
  if (cell.y > visible.y && visible.height > cell.height) {
    // Example: with the visible part from 0 to 100 and a 20-high row at 150, the request starts at
    // 70 and is 100 high, ending at 170 with the row's bottom. Rows above the visible part, and
    // rows taller than it, are requested as they are.
    scrollRectToVisible(Rectangle(cell.x, cell.y + cell.height - visible.height, cell.width, visible.height));
  } else {
    scrollRectToVisible(cell);
  }
}

int List::getFirstVisibleIndex() const {
  int const size = model_ ? static_cast<int>(model_->getSize()) : 0;
  Rectangle const visible = getVisibleRect();
  // Asks the delegate for each row's bounds from the top; the first row meeting the visible
  // rectangle wins.
  for (int i = 0; i < size; ++i) {
    if (getCellBounds(i, i).intersects(visible)) {
      return i;
    }
  }
  return -1;
}

int List::getLastVisibleIndex() const {
  int const size = model_ ? static_cast<int>(model_->getSize()) : 0;
  Rectangle const visible = getVisibleRect();
  // The same scan from the bottom up.
  for (int i = size - 1; i >= 0; --i) {
    if (getCellBounds(i, i).intersects(visible)) {
      return i;
    }
  }
  return -1;
}

int List::getNextMatch(char const* prefix, int start, Bias bias) const {
  int const size = model_ ? static_cast<int>(model_->getSize()) : 0;
  // start must be an existing row, so an empty model always gives -1.
  if (prefix == nullptr ||
      !detail::checkIndex("List::getNextMatch", start, static_cast<unsigned int>(size))) {
    return -1;
  }
  std::size_t const length = std::strlen(prefix);
  bool const forward = bias == BIAS_FORWARD;
  // Forward starts at start itself; any other bias starts at start - 1 and stops at row 0.
  // Example: with rows a, ab, b, start 1 and prefix "a", forward gives 1 and backward gives 0.
  for (int i = forward ? start : start - 1; i >= 0 && i < size; i += forward ? 1 : -1) {
    Object const* element = model_->getElementAt(static_cast<unsigned int>(i));
    // compare(0, length, prefix) sets the text's first length characters (fewer if the text is
    // shorter) against the whole prefix. So a text shorter than the prefix never matches, and an
    // empty prefix matches the first non-null row tried.
    if (element != nullptr && element->toString().compare(0, length, prefix) == 0) {
      return i;
    }
  }
  return -1;
}

// Any data change, whatever its range, re-lays out and repaints the whole list.
void List::contentsChanged(ListDataEvent&) {
  changed();
}

void List::intervalAdded(ListDataEvent&) {
  changed();
}

void List::intervalRemoved(ListDataEvent&) {
  changed();
}

void List::valueChanged(ListSelectionEvent& event) {
  // The selection model's event is handed on unchanged to the list's own listeners before the list
  // updates itself.
  selectionListeners_.notify([&](ListSelectionListener* listener) { listener->valueChanged(event); });
  changed();
}

ListUi* List::getListUi() const {
  // Null when no delegate is installed or the delegate is not a ListUi.
  return dynamic_cast<ListUi*>(getUi());
}

Rectangle List::getVisibleRect() const {
  // Example: a 300-high list at y -120 inside a 100-high parent shows y 120 to 220. Without a
  // parent, the whole list counts as visible.
  Rectangle visible(0, 0, getWidth(), getHeight());
  if (Container const* parent = getParent()) {
    // The parent's area in the list's coordinates: a viewport shows only part of its view.
    visible = visible.getIntersection(Rectangle(-getX(), -getY(), parent->getWidth(), parent->getHeight()));
  }
  return visible;
}

void List::changed() {
  // Rows may have been added, removed or resized, so the layout is redone before the repaint.
  revalidate();
  repaint();
}

}  // namespace ui
