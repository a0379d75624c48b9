#pragma once
// A column of menu items that floats above everything else: show() puts it on the popup
// layer of the invoker's layered pane and makes it the whole selected path of the panel's
// menu selection manager. It stays in the layered pane once shown; hiding only makes it
// invisible, and each show brings it to the front of the popup layer again.
//
// The invoker is remembered weakly: a menu is usually owned by its invoker (a text field's
// edit menu), and the invoker may die while the menu still sits in the layered pane.
//
// Thread contract: user-interface thread only.

#include <optional>
#include <string>

#include "ui/core/Insets.h"
#include "ui/core/detail/WeakPointer.h"
#include "ui/toolkit/events/PopupMenuListener.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/SingleSelectionModel.h"
#include "ui/toolkit/widgets/menus/MenuElement.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class MenuItem;
class MouseEvent;

class PopupMenu : public Container, public MenuElement {
 public:
  // The layer of the layered pane that menus are shown on.
  static constexpr int POPUP_LAYER = 300;

  // Copies `label` (null for none).
  explicit PopupMenu(char const* label = nullptr);
  ~PopupMenu() override;

  // Appends the item.
  virtual void add(MenuItem* item);
  // Appends a new item with this text and answers it (owned by the menu).
  virtual MenuItem* add(char const* text);
  virtual void insert(Component* component, unsigned int index);
  // Appends a thin horizontal line between groups of items.
  virtual void addSeparator();
  // -1 when `component` is not a child.
  virtual int getComponentIndex(Component const* component) const;

  // Null when none was set or the invoker died.
  virtual Component* getInvoker() const { return invoker_.get(); }
  virtual void setInvoker(Component* invoker) { invoker_.reset(invoker); }
  virtual char const* getLabel() const { return label_ ? label_->c_str() : nullptr; }
  // Copies the text; a change revalidates and repaints.
  virtual void setLabel(char const* label);
  virtual bool isBorderPainted() const { return borderPainted_; }
  virtual void setBorderPainted(bool painted);
  virtual Insets getMargin() const { return Insets(0, 0, 0, 0); }
  virtual SingleSelectionModel* getSelectionModel() const { return selectionModel_.get(); }
  // Retains `model`; null is refused with a warning.
  virtual void setSelectionModel(SingleSelectionModel* model);
  // The selection model's index becomes the child's index (-1 when not a child).
  virtual void setSelected(Component const* component);
  virtual bool isPopupTrigger(MouseEvent& event) const;
  virtual void addPopupMenuListener(PopupMenuListener* listener) {
    popupMenuListeners_.addListener(listener);
  }
  virtual void removePopupMenuListener(PopupMenuListener* listener) {
    popupMenuListeners_.removeListener(listener);
  }

  // Shows the menu at (x, y) in the invoker's coordinates. Does nothing when the invoker is
  // null or not under a root pane with a layered pane. The flag is not used.
  virtual void show(Component* invoker, int x, int y);
  virtual void show(Component* invoker, int x, int y, bool focus);

  // A change first tells the popup menu listeners, then changes the visibility.
  void setVisible(bool visible) override;

  Component* getComponent() override { return this; }
  Component const* getComponent() const override { return this; }
  // The children that are menu elements; others (separators) are skipped.
  MenuElement* getSubElement(unsigned int index) override;
  unsigned int getSubElementCount() override;
  // Leaving the selected path hides the menu.
  void menuSelectionChanged(bool isIncluded) override;
  void processKeyEvent(KeyEvent&, util::Vector<MenuElement*> const&, MenuSelectionManager*) override {}
  void processMouseEvent(MouseEvent&, util::Vector<MenuElement*> const&, MenuSelectionManager*) override {}

  using Container::add;
  using Container::getComponent;

 protected:
  using Container::processKeyEvent;
  using Container::processMouseEvent;

 private:
  util::ListenerList<PopupMenuListener> popupMenuListeners_;
  detail::WeakPointer<Component> invoker_;
  util::Ref<SingleSelectionModel> selectionModel_;
  std::optional<std::string> label_;
  bool borderPainted_ = false;
};

}  // namespace ui
