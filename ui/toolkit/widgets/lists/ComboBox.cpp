/*
 * Keeps a combo box's model, renderer, key selection manager and listeners, and turns the model's
 * content notices into item and action events. The constructors install a ComboBoxUi delegate,
 * which owns the popup; popup calls go through it and do nothing without it. Item operations
 * forward to the model behind index checks. setModel moves the data listener to the new model and
 * records its selection as lastSelectedItem_ without events, so that contentsChanged reports only
 * later changes against it.
 */
#include "ui/toolkit/widgets/lists/ComboBox.h"

#include "ui/core/detail/IndexCheck.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/ItemEvent.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/lists/ComboBoxUi.h"
#include "ui/toolkit/widgets/lists/DefaultKeySelectionManager.h"
#include "ui/toolkit/widgets/lists/DefaultListCellRenderer.h"

namespace ui {

ComboBox::ComboBox() : ComboBox(nullptr) {
  // adopt takes the new model's only reference and setModel retains it, so the model outlives this
  // local.
  util::Ref<ComboBoxModel> const model = util::Ref<ComboBoxModel>::adopt(new ComboBoxModel());
  setModel(model.get());
}

ComboBox::ComboBox(ComboBoxModel* model)
    : renderer_(util::Ref<ListCellRenderer>::adopt(new DefaultListCellRenderer())),
      keySelectionManager_(util::Ref<KeySelectionManager>::adopt(new DefaultKeySelectionManager())) {
  // Focusable so that the delegate's key listener receives keys.
  setFocusable(true);
  util::Ref<ComboBoxUi> const ui = util::Ref<ComboBoxUi>::adopt(new ComboBoxUi());
  setUi(ui.get());
  setModel(model);
}

ComboBox::~ComboBox() {
  // The delegate takes its popup (which may sit in a layered pane) away with it.
  setUi(nullptr);
}

void ComboBox::setModel(ComboBoxModel* model) {
  // Held so the old model stays alive for the property event.
  util::Ref<ComboBoxModel> const old = model_;
  if (!detail::swapListenedModel(model_, model, [this](ComboBoxModel& held, bool join) {
        join ? held.addListDataListener(this) : held.removeListDataListener(this);
      })) {
    return;
  }
  firePropertyChange("model", old.get(), model);
  // A new model's selection becomes the baseline without item events.
  lastSelectedItem_.reset(getSelectedItem());
  revalidate();
  repaint();
}

void ComboBox::addItem(Object* item) {
  if (model_) {
    model_->addElement(item);
  }
}

void ComboBox::insertItemAt(Object* item, int index) {
  // The item count itself is a valid place: after the last element.
  if (model_ && detail::checkIndex("ComboBox::insertItemAt", index, model_->getSize() + 1)) {
    model_->insertElementAt(item, static_cast<unsigned int>(index));
  }
}

void ComboBox::removeItem(Object* item) {
  if (model_) {
    model_->removeElement(item);
  }
}

void ComboBox::removeItemAt(int index) {
  // The bound is the size itself here: only existing elements can be removed.
  if (model_ && detail::checkIndex("ComboBox::removeItemAt", index, model_->getSize())) {
    model_->removeElementAt(static_cast<unsigned int>(index));
  }
}

void ComboBox::removeAllItems() {
  if (model_) {
    model_->removeAllElements();
  }
}

Object* ComboBox::getItemAt(int index) const {
  // Refused indexes warn through checkIndex and answer null.
  if (!model_ || !detail::checkIndex("ComboBox::getItemAt", index, model_->getSize())) {
    return nullptr;
  }
  return model_->getElementAt(static_cast<unsigned int>(index));
}

int ComboBox::getItemCount() const {
  return model_ ? static_cast<int>(model_->getSize()) : 0;
}

Object* ComboBox::getSelectedItem() const {
  return model_ ? model_->getSelectedItem() : nullptr;
}

void ComboBox::setSelectedItem(Object* item) {
  if (model_) {
    model_->setSelectedItem(item);
  }
}

int ComboBox::getSelectedIndex() const {
  Object* const selected = getSelectedItem();
  // A non-null selection implies a model, so model_ is set here.
  return selected != nullptr ? model_->getIndexOf(selected) : -1;
}

void ComboBox::setSelectedIndex(int index) {
  if (index == -1) {
    setSelectedItem(nullptr);
  } else if (model_ && detail::checkIndex("ComboBox::setSelectedIndex", index, model_->getSize())) {
    setSelectedItem(model_->getElementAt(static_cast<unsigned int>(index)));
  }
}

void ComboBox::setRenderer(ListCellRenderer* renderer) {
  if (renderer == renderer_.get()) {
    return;
  }
  // Moved out and held so the old renderer outlives the event that names it.
  util::Ref<ListCellRenderer> const old = std::move(renderer_);
  renderer_.reset(renderer);
  firePropertyChange("renderer", old.get(), renderer);
  revalidate();
  repaint();
}

void ComboBox::setPrototypeDisplayValue(Object* value) {
  prototypeDisplayValue_.reset(value);
  revalidate();
  repaint();
}

bool ComboBox::selectWithKeyChar(char key) {
  if (!keySelectionManager_ || !model_) {
    return false;
  }
  int const index = keySelectionManager_->selectionForKey(key, *model_);
  // -1 from the manager means no element matches the key.
  if (index == -1) {
    return false;
  }
  setSelectedIndex(index);
  return true;
}

void ComboBox::setPopupVisible(bool visible) {
  if (ComboBoxUi* ui = getComboBoxUi()) {
    ui->setPopupVisible(*this, visible);
  }
}

bool ComboBox::isPopupVisible() const {
  ComboBoxUi const* ui = getComboBoxUi();
  return ui != nullptr && ui->isPopupVisible(*this);
}

void ComboBox::contentsChanged(ListDataEvent&) {
  // Held for the whole pass: a listener may drop the combo box's last other reference.
  util::Ref<ComboBox> const self(this);
  Object* const selected = getSelectedItem();
  // Pointer comparison: a notice that leaves the same item selected skips item events but still
  // fires the action below.
  if (selected != lastSelectedItem_.get()) {
    util::Ref<Object> const old = std::move(lastSelectedItem_);
    lastSelectedItem_.reset(selected);
    if (old) {
      // The deselection goes out before the selection, and old is held so its event can name an
      // element already removed.
      fireItemStateChanged(old.get(), ITEM_EVENT_TYPE_DESELECTED);
    }
    if (selected != nullptr) {
      fireItemStateChanged(selected, ITEM_EVENT_TYPE_SELECTED);
    }
  }
  fireActionPerformed();
  revalidate();
  repaint();
}

ComboBoxUi* ComboBox::getComboBoxUi() const {
  return dynamic_cast<ComboBoxUi*>(getUi());
}

void ComboBox::fireActionPerformed() {
  ActionEvent event(this, 0, 0, getActionCommand());
  // The event lives on the stack for the whole notify pass, and every listener gets the same
  // object.
  actionListeners_.notify([&](ActionListener* listener) { listener->actionPerformed(event); });
}

void ComboBox::fireItemStateChanged(Object* item, unsigned int stateChange) {
  ItemEvent event(this, item, static_cast<ItemEventType>(stateChange));
  itemListeners_.notify([&](ItemListener* listener) { listener->itemStateChanged(event); });
}

}  // namespace ui
