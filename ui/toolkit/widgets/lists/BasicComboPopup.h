#pragma once
// The combo box's popup: a popup menu holding one list of the combo box's elements. While it
// is open, the list's selection follows the pointer (or the arrow keys, through the delegate)
// with its value-is-adjusting flag on, so the combo box does not follow yet; closing the
// popup switches the flag off, and that selection event commits the row to the combo box.
//
// The combo box is remembered weakly: it owns its delegate, which owns this popup.
//
// The list shows at most the combo box's maximum row count of rows at a time and scrolls
// through the rest. Opened inside a root pane, the popup puts the selected row over the
// combo box (kept inside the root pane); elsewhere it opens straight below the combo box.
//
// Known limits: a press on the combo box dragged into the open list does not highlight rows
// (the drag stays with the combo box); press, then click a row.
//
// Thread contract: user-interface thread only.

#include "ui/core/PropertyChangeListener.h"
#include "ui/core/detail/WeakPointer.h"
#include "ui/toolkit/events/ItemListener.h"
#include "ui/toolkit/events/ListDataListener.h"
#include "ui/toolkit/events/ListSelectionListener.h"
#include "ui/toolkit/events/MouseAdapter.h"
#include "ui/toolkit/events/MouseMotionAdapter.h"
#include "ui/toolkit/widgets/lists/ComboPopup.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/widgets/menus/MenuElement.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/widgets/scrolling/ScrollPane.h"
#include "util/Ref.h"

namespace ui {

class ComboBox;
class ComboBoxModel;

class BasicComboPopup : public PopupMenu,
                        public ComboPopup,
                        private ItemListener,
                        private ListDataListener,
                        private ListSelectionListener,
                        private MouseAdapter,
                        private MouseMotionAdapter,
                        private PropertyChangeListener {
 public:
  // The popup's list, also a menu element (with nothing to do as one) for code and scripts
  // that walk menus. It sits in a scroll pane, which is no menu element, so the pointer
  // reaches it by ordinary hit testing, not through the menu selection manager.
  class MenuElementList : public List, public MenuElement {
   public:
    explicit MenuElementList(ListModel* model) : List(model) {}

    Component* getComponent() override { return this; }
    Component const* getComponent() const override { return this; }
    MenuElement* getSubElement(unsigned int) override { return nullptr; }
    unsigned int getSubElementCount() override { return 0; }
    void menuSelectionChanged(bool) override {}
    void processKeyEvent(KeyEvent&, util::Vector<MenuElement*> const&, MenuSelectionManager*) override {}
    void processMouseEvent(MouseEvent&, util::Vector<MenuElement*> const&, MenuSelectionManager*) override {}

   protected:
    using List::processKeyEvent;
    using List::processMouseEvent;
  };

  explicit BasicComboPopup(ComboBox* comboBox);
  ~BasicComboPopup() override;

  List* getList() const override { return list_.get(); }
  void hide() override;
  bool isVisible() const override { return PopupMenu::isVisible(); }
  void show() override;
  void uninstallingUi() override;

  using PopupMenu::show;

 private:
  // The combo box's selection changed (a typed key while open): the list follows.
  void itemStateChanged(ItemEvent& event) override;
  void contentsChanged(ListDataEvent& event) override;
  void intervalAdded(ListDataEvent& event) override;
  void intervalRemoved(ListDataEvent& event) override;
  // The list's selection, once it is no longer adjusting, goes to the combo box.
  void valueChanged(ListSelectionEvent& event) override;
  // The release of a click on a row commits it. The release of the click that opened the
  // popup stays with the combo box (its press captured the pointer), so it cannot commit.
  void mouseReleased(MouseEvent& event) override;
  void mouseDragged(MouseEvent& event) override;
  void mouseMoved(MouseEvent& event) override;
  void propertyChange(PropertyChangeEvent& event) override;

  void observeModel(ComboBoxModel* model);
  void copyLook();
  // The list's selection becomes the combo box's selected row (none without one).
  void selectComboBoxIndex();
  void selectRowAt(Point const& p);
  // Sizes the list and its scroll pane for the combo box's width and maximum row count.
  void sizeList(ComboBox const& comboBox);
  // Moves the shown popup so that the selected row (the whole popup without one) is centred
  // on the combo box, within the root pane.
  void placeOver(ComboBox& comboBox);
  void resizeWhileVisible();

  ComboBox* getComboBox() const;

  // As a component: the combo box is also a list data listener, so the weak reference has
  // two bases to choose from.
  detail::WeakPointer<Component> comboBox_;
  util::Ref<MenuElementList> list_;
  util::Ref<ScrollPane> scrollPane_;
  detail::WeakPointer<ComboBoxModel> observedModel_;
};

}  // namespace ui
