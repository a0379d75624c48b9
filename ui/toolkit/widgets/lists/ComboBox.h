#pragma once
// A component that shows the selected element of a combo-box model with an arrow; pressing
// it opens a popup list of every element. The delegate (a ComboBoxUi) owns the popup.
//
// Whenever the model reports changed contents the combo box sends item events for a changed
// selection and then, in every case, one action event: setting the current item again fires
// an action and no item events.
//
// Keys while it has the focus: Down and Up select the next and previous element, a typed
// character selects through the key selection manager, Space, Return and Alt+Down open the
// popup; while the popup is open Up and Down move through its list, Return commits the
// highlighted element and Escape closes it unchanged.
//
// Kept for callers that rely on them: popup menu listeners are stored but never called, and
// setSelectedIndex(-1) hands null to the model, which (unless nothing is selected) selects
// the first element.
//
// Thread contract: user-interface thread only.

#include <string>

#include "ui/toolkit/events/ActionListener.h"
#include "ui/toolkit/events/ItemListener.h"
#include "ui/toolkit/events/ItemSelectable.h"
#include "ui/toolkit/events/ListDataListener.h"
#include "ui/toolkit/events/PopupMenuListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/lists/KeySelectionManager.h"
#include "ui/toolkit/widgets/lists/ListCellRenderer.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class ComboBoxUi;

class ComboBox : public Component, public ItemSelectable, private ListDataListener {
 public:
  // A new, empty model.
  ComboBox();
  // Retains `model` (null for none).
  explicit ComboBox(ComboBoxModel* model);
  ~ComboBox() override;

  ComboBoxModel* getModel() const { return model_.get(); }
  // Fires "model".
  void setModel(ComboBoxModel* model);

  // Forwarded to the model. Indexes that are not elements are refused with a warning.
  void addItem(Object* item);
  void insertItemAt(Object* item, int index);
  void removeItem(Object* item);
  void removeItemAt(int index);
  void removeAllItems();
  // Null past the end.
  Object* getItemAt(int index) const;
  int getItemCount() const;

  Object* getSelectedItem() const;
  void setSelectedItem(Object* item);
  // -1 without a selected item.
  int getSelectedIndex() const;
  // -1 passes null to the model (see above).
  void setSelectedIndex(int index);

  char const* getActionCommand() const { return actionCommand_.c_str(); }
  // Copies the text; null clears it.
  void setActionCommand(char const* command) { actionCommand_ = command != nullptr ? command : ""; }
  int getMaximumRowCount() const { return maximumRowCount_; }
  void setMaximumRowCount(int count) { maximumRowCount_ = count; }
  ListCellRenderer* getRenderer() const { return renderer_.get(); }
  // Fires "renderer".
  void setRenderer(ListCellRenderer* renderer);
  // Sizes the combo box like this value when set.
  Object* getPrototypeDisplayValue() const { return prototypeDisplayValue_.get(); }
  void setPrototypeDisplayValue(Object* value);
  // A DefaultKeySelectionManager at first; null turns key selection off.
  KeySelectionManager* getKeySelectionManager() const { return keySelectionManager_.get(); }
  void setKeySelectionManager(KeySelectionManager* manager) { keySelectionManager_.reset(manager); }
  // Selects the element the key selection manager chooses for `key`; false when none.
  bool selectWithKeyChar(char key);

  // Through the delegate; nothing (or false) without a ComboBoxUi.
  void showPopup() { setPopupVisible(true); }
  void hidePopup() { setPopupVisible(false); }
  void setPopupVisible(bool visible);
  bool isPopupVisible() const;

  void addActionListener(ActionListener* listener) { actionListeners_.addListener(listener); }
  void removeActionListener(ActionListener* listener) { actionListeners_.removeListener(listener); }
  void addItemListener(ItemListener* listener) override { itemListeners_.addListener(listener); }
  void removeItemListener(ItemListener* listener) override { itemListeners_.removeListener(listener); }
  void addPopupMenuListener(PopupMenuListener* listener) { popupMenuListeners_.addListener(listener); }
  void removePopupMenuListener(PopupMenuListener* listener) { popupMenuListeners_.removeListener(listener); }

  Object* getSelectedObject() const override { return getSelectedItem(); }
  unsigned int getSelectedObjectCount() const override { return getSelectedItem() != nullptr ? 1 : 0; }

 private:
  void contentsChanged(ListDataEvent& event) override;
  void intervalAdded(ListDataEvent&) override {}
  void intervalRemoved(ListDataEvent&) override {}

  ComboBoxUi* getComboBoxUi() const;
  void fireActionPerformed();
  void fireItemStateChanged(Object* item, unsigned int stateChange);

  util::ListenerList<ActionListener> actionListeners_;
  util::ListenerList<ItemListener> itemListeners_;
  util::ListenerList<PopupMenuListener> popupMenuListeners_;
  util::Ref<ComboBoxModel> model_;
  util::Ref<ListCellRenderer> renderer_;
  util::Ref<Object> prototypeDisplayValue_;
  util::Ref<KeySelectionManager> keySelectionManager_;
  // Held, so that an item event can still name an element the model has since dropped.
  util::Ref<Object> lastSelectedItem_;
  std::string actionCommand_;
  int maximumRowCount_ = 10;
};

}  // namespace ui
