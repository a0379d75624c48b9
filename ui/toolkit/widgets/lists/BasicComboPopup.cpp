/*
 * Keeps its list in step with a ComboBox through listeners registered in the constructor. These
 * carry item and property changes from the combo box, data changes from the combo box's model, and
 * selection and pointer events from its own list. show() switches the list's adjusting flag on,
 * sizes the list, copies the combo box's selection in and places the popup. hide() switches the
 * flag off, and the resulting selection event reaches valueChanged, which commits the row.
 * uninstallingUi() undoes every registration and forgets the combo box, after which show() does
 * nothing.
 */
#include "ui/toolkit/widgets/lists/BasicComboPopup.h"

#include <algorithm>
#include <cstring>

#include "ui/core/PropertyChangeEvent.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/ListSelectionEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "ui/toolkit/widgets/scrolling/ScrollBar.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/RootPane.h"

namespace ui {

// Without a combo box the list starts with no model.
BasicComboPopup::BasicComboPopup(ComboBox* comboBox)
    : list_(util::Ref<MenuElementList>::adopt(
          new MenuElementList(comboBox != nullptr ? comboBox->getModel() : nullptr))),
      scrollPane_(util::Ref<ScrollPane>::adopt(new ScrollPane())) {
  comboBox_.reset(comboBox);
  setFocusable(false);
  list_->setFocusable(false);
  list_->setSelectionMode(LIST_SELECTION_MODE_SINGLE);
  if (comboBox != nullptr) {
    list_->setCellRenderer(comboBox->getRenderer());
    // copyLook dereferences the combo box, so it is called only inside this check.
    copyLook();
    selectComboBoxIndex();
    comboBox->addItemListener(this);
    comboBox->addPropertyChangeListener(this);
    // observeModel tracks one model at a time; propertyChange swaps it when the combo box's model
    // changes.
    observeModel(comboBox->getModel());
  }
  scrollPane_->setHorizontalScrollBarPolicy(SCROLL_BAR_POLICY_NEVER);
  scrollPane_->setViewportView(list_.get());
  add(scrollPane_.get());
  // The list's selection listener is added last, so the initial selection above never reaches
  // valueChanged.
  list_->addListSelectionListener(this);
  list_->addMouseListener(this);
  list_->addMouseMotionListener(this);
}

BasicComboPopup::~BasicComboPopup() = default;

void BasicComboPopup::hide() {
  // Held: closing may drop the layered pane's reference to a popup whose delegate is gone.
  util::Ref<BasicComboPopup> const self(this);
  // Switching the flag off fires the selection event that commits the highlighted row. It comes
  // before closing, while the combo box is still referenced.
  list_->setValueIsAdjusting(false);
  Global* global = getGlobal();
  MenuSelectionManager* manager = global != nullptr ? global->getMenuSelectionManager() : nullptr;
  // Inside the current menu, clearing the selected path closes the popup; otherwise it is just
  // hidden.
  if (manager != nullptr && manager->isComponentPartOfCurrentMenu(this)) {
    manager->clearSelectedPath();
  } else {
    setVisible(false);
  }
}

void BasicComboPopup::show() {
  ComboBox* comboBox = getComboBox();
  if (comboBox == nullptr) {
    return;
  }
  // With the flag on, hover and arrow-key selections in the list do not reach the combo box.
  list_->setValueIsAdjusting(true);
  sizeList(*comboBox);
  selectComboBoxIndex();
  // Shown below the combo box first: the placement over it needs the laid-out popup.
  PopupMenu::show(comboBox, 0, comboBox->getHeight());
  // These steps run only when PopupMenu::show actually left the popup visible.
  if (isVisible()) {
    // Selected again after PopupMenu::show, before placeOver reads the selected row's bounds.
    selectComboBoxIndex();
    placeOver(*comboBox);
  }
}

// Reverses the constructor. The list selection listener is removed before setVisible(false), and
// hide() is not called, so nothing is committed to the combo box.
void BasicComboPopup::uninstallingUi() {
  if (ComboBox* comboBox = getComboBox()) {
    comboBox->removeItemListener(this);
    comboBox->removePropertyChangeListener(this);
  }
  observeModel(nullptr);
  list_->removeListSelectionListener(this);
  list_->removeMouseListener(this);
  list_->removeMouseMotionListener(this);
  setVisible(false);
  // From here on getComboBox() returns null, so show() returns early.
  comboBox_.reset(nullptr);
}

void BasicComboPopup::itemStateChanged(ItemEvent&) {
  // A closed popup is resynchronised by show() instead.
  if (isVisible()) {
    selectComboBoxIndex();
  }
}

void BasicComboPopup::contentsChanged(ListDataEvent&) {
  resizeWhileVisible();
}

void BasicComboPopup::intervalAdded(ListDataEvent&) {
  resizeWhileVisible();
}

void BasicComboPopup::intervalRemoved(ListDataEvent&) {
  resizeWhileVisible();
}

void BasicComboPopup::valueChanged(ListSelectionEvent& event) {
  ComboBox* comboBox = getComboBox();
  int const index = list_->getSelectedIndex();
  // An empty list selection commits nothing: handed on, -1 would select the first element.
  if (comboBox != nullptr && !event.getValueIsAdjusting() && index >= 0) {
    comboBox->setSelectedIndex(index);
  }
}

void BasicComboPopup::mouseReleased(MouseEvent& event) {
  // hide() commits the row already highlighted. Selecting the released row afterwards, with the
  // flag now off, commits that row directly.
  hide();
  // A negative result means the point is over no row, and the selection stays as it is.
  int const row = list_->locationToIndex(event.getPoint());
  if (row >= 0) {
    list_->setSelectedIndex(row);
  }
}

void BasicComboPopup::mouseDragged(MouseEvent& event) {
  selectRowAt(event.getPoint());
}

void BasicComboPopup::mouseMoved(MouseEvent& event) {
  selectRowAt(event.getPoint());
}

void BasicComboPopup::propertyChange(PropertyChangeEvent& event) {
  ComboBox* comboBox = getComboBox();
  if (comboBox == nullptr) {
    return;
  }
  char const* name = event.getPropertyName();
  if (std::strcmp(name, "model") == 0) {
    // Listens to the new model and shows it in the list; observeModel stops listening to the old
    // one.
    observeModel(comboBox->getModel());
    list_->setModel(comboBox->getModel());
    // The old model's row must not be committed into the new model when the popup closes.
    selectComboBoxIndex();
  } else if (std::strcmp(name, "renderer") == 0) {
    list_->setCellRenderer(comboBox->getRenderer());
  } else {
    // Any other property is treated as a change of look, so the font and colours are copied again.
    copyLook();
  }
  // Every property change closes an open popup.
  if (isVisible()) {
    hide();
  }
}

void BasicComboPopup::observeModel(ComboBoxModel* model) {
  // The callback adds or removes this popup as a listener of the held model, as `join` says.
  detail::swapListenedModel(observedModel_, model, [this](ComboBoxModel& held, bool join) {
    join ? held.addListDataListener(this) : held.removeListDataListener(this);
  });
}

void BasicComboPopup::copyLook() {
  ComboBox* comboBox = getComboBox();
  // Both callers check that the combo box exists before calling this.
  list_->setFont(comboBox->getFont());
  list_->setBackgroundColor(comboBox->getBackgroundColor());
  list_->setForegroundColor(comboBox->getForegroundColor());
}

void BasicComboPopup::selectComboBoxIndex() {
  ComboBox* comboBox = getComboBox();
  // Without a combo box the index is -1, which clears the list's selection.
  int const index = comboBox != nullptr ? comboBox->getSelectedIndex() : -1;
  if (index >= 0) {
    list_->setSelectedIndex(index);
    list_->ensureIndexIsVisible(index);
  } else {
    list_->clearSelection();
  }
}

void BasicComboPopup::selectRowAt(Point const& p) {
  int const row = list_->locationToIndex(p);
  if (row >= 0) {
    list_->setSelectedIndex(row);
    list_->ensureIndexIsVisible(row);
  }
}

void BasicComboPopup::sizeList(ComboBox const& comboBox) {
  int const count = comboBox.getItemCount();
  // The maximum row count is raised to at least 1, then capped by the item count. With 20 items
  // and a maximum of 8, rows = 8; with 3 items, rows = 3; with 0 items, rows = 0.
  int const rows = std::min(count, std::max(comboBox.getMaximumRowCount(), 1));
  Insets const frame = scrollPane_->getInsets();
  ScrollBar const* bar = scrollPane_->getVerticalScrollBar();
  // Room for the scroll bar is reserved only when some items lie beyond the visible rows.
  int const barWidth = count > rows && bar != nullptr ? bar->getPreferredSize().getWidth() : 0;
  int const width = comboBox.getWidth();
  // For example, width 120 with insets 1 + 1 and a 15-wide bar gives cells 103 wide; the result
  // never goes below 0.
  list_->setFixedCellWidth(std::max(width - frame.left - frame.right - barWidth, 0));
  // The height spans the first `rows` cells, or 0 when there are no rows.
  int const rowsHeight = rows > 0 ? list_->getCellBounds(0, rows - 1).getHeight() : 0;
  scrollPane_->setPreferredSize(width, rowsHeight + frame.top + frame.bottom);
  // The maximum is pinned to the preferred size so the scroll pane is not stretched past the
  // visible rows.
  scrollPane_->setMaximumSize(scrollPane_->getPreferredSize());
}

void BasicComboPopup::placeOver(ComboBox& comboBox) {
  RootPane const* rootPane = comboBox.getRootPane();
  Container const* parent = getParent();
  if (rootPane == nullptr || parent == nullptr) {
    return;
  }
  int const rootHeight = rootPane->getHeight();
  int const height = getHeight();
  // Without a selection, the whole popup is the row to centre.
  Rectangle row(0, 0, getWidth(), height);
  int const selected = list_->getSelectedIndex();
  if (selected >= 0) {
    Rectangle const cell = list_->getCellBounds(selected, selected);
    // The cell's bounds are in list coordinates; converting them into the popup's coordinates
    // gives the row's offset within the popup.
    Point const origin = Utilities::convertPoint(*list_, Point(cell.x, cell.y), *this);
    row = Rectangle(origin.x, origin.y, cell.width, cell.height);
  }
  Point const comboOrigin = Utilities::convertPoint(comboBox, Point(0, 0), *rootPane);
  // Taller than the root pane: the top stays in view.
  int y = 0;
  if (height <= rootHeight) {
    // For example, combo top 100 and height 20 with the row at y 40 and height 20 gives 100 + 10 -
    // 40 - 10 = 60.
    int const centred = comboOrigin.getY() + comboBox.getHeight() / 2 - row.getY() - row.getHeight() / 2;
    // A popup that would run past the bottom is pulled up to end at it; otherwise it is kept at or
    // below 0. With height 200, root height 240 and centred = 60, 260 > 240 gives y = 40.
    y = centred + height > rootHeight ? rootHeight - height : std::max(centred, 0);
  }
  // x stays at the combo box's left edge, and the point is converted from root-pane coordinates
  // into the parent's.
  setLocation(Utilities::convertPoint(*rootPane, Point(comboOrigin.x, y), *parent));
}

ComboBox* BasicComboPopup::getComboBox() const {
  // comboBox_ is only ever set from a ComboBox* or to null in this code.
  return static_cast<ComboBox*>(comboBox_.get());
}

void BasicComboPopup::resizeWhileVisible() {
  ComboBox const* comboBox = getComboBox();
  // A closed popup is sized again by the next show().
  if (isVisible() && comboBox != nullptr) {
    sizeList(*comboBox);
    // The popup takes the new preferred size, and validate() lays out the scroll pane and list
    // inside it.
    setSize(getPreferredSize());
    validate();
  }
}

}  // namespace ui
