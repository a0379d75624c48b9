/*
 * Builds and shows a popup menu. The constructor gives the menu a column box layout, padding and
 * its own delegate, and the add methods append items and separators. show() places the menu on the
 * popup layer of the invoker's layered pane and makes it the selected path of the menu selection
 * manager. Visibility changes go through setVisible, which tells the popup menu listeners first.
 * The menu hides itself when the manager takes it off the path, so clearing the path closes it.
 */
#include "ui/toolkit/widgets/menus/PopupMenu.h"

#include "ui/core/detail/OptionalText.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/events/PopupMenuEvent.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Separator.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "ui/toolkit/widgets/menus/PopupMenuUi.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/RootPane.h"
#include "util/Log.h"

namespace ui {

PopupMenu::PopupMenu(char const* label)
    : selectionModel_(util::Ref<SingleSelectionModel>::adopt(new SingleSelectionModel())) {
  detail::assignText(label_, label);
  setUi(util::Ref<ComponentUi>::adopt(new PopupMenuUi()).get());
  setLayout(util::Ref<LayoutManager>::adopt(new BoxLayout(AXIS_Y, 0)).get());
  setBorder(util::Ref<Border>::adopt(new EmptyBorder(5, 0, 5, 0)).get());
  // Closed until shown, so that the first show tells the listeners.
  Container::setVisible(false);
}

PopupMenu::~PopupMenu() = default;

void PopupMenu::add(MenuItem* item) {
  Container::add(item);
}

// The new item goes through the virtual add(MenuItem*), so an override of that method sees these
// items too.
MenuItem* PopupMenu::add(char const* text) {
  util::Ref<MenuItem> const item = util::Ref<MenuItem>::adopt(new MenuItem(text));
  add(item.get());
  return item.get();
}

// The index counts every child, separators included.
void PopupMenu::insert(Component* component, unsigned int index) {
  Container::add(component, index);
}

void PopupMenu::addSeparator() {
  util::Ref<Separator> const separator = util::Ref<Separator>::adopt(new Separator(ORIENT_HORIZONTAL));
  separator->setForegroundColor(Color(0.88f, 0.88f, 0.88f, 1.0f));
  separator->setBackgroundColor(Color(0, 0, 0, 0));
  separator->setBorder(util::Ref<Border>::adopt(new EmptyBorder(5, 0, 5, 0)).get());
  Container::add(separator.get());
}

// Counts every child, separators included, so with an item, a separator and an item the second
// item is at 2; setSelected hands this index, not the sub-element index, to the selection model.
int PopupMenu::getComponentIndex(Component const* component) const {
  for (unsigned int i = 0; i < getComponentCount(); ++i) {
    if (getComponent(i) == component) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void PopupMenu::setLabel(char const* label) {
  // Layout and painting are redone only when assignText answers true, so setting the same label
  // again does no work.
  if (detail::assignText(label_, label)) {
    revalidate();
    repaint();
  }
}

void PopupMenu::setBorderPainted(bool painted) {
  if (painted != borderPainted_) {
    borderPainted_ = painted;
    repaint();
  }
}

void PopupMenu::setSelectionModel(SingleSelectionModel* model) {
  if (model == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "PopupMenu::setSelectionModel: a null model is refused.");
    return;
  }
  selectionModel_.reset(model);
}

void PopupMenu::setSelected(Component const* component) {
  // A component that is not a child hands -1 to the selection model.
  selectionModel_->setSelectedIndex(getComponentIndex(component));
}

bool PopupMenu::isPopupTrigger(MouseEvent& event) const {
  return event.isPopupTrigger();
}

void PopupMenu::show(Component* invoker, int x, int y) {
  if (invoker == nullptr) {
    return;
  }
  RootPane* const rootPane = invoker->getRootPane();
  LayeredPane* const layeredPane = rootPane != nullptr ? rootPane->getLayeredPane() : nullptr;
  if (layeredPane == nullptr) {
    return;
  }
  // Held while it moves: its old parent may hold the only other reference.
  util::Ref<PopupMenu> const self(this);
  Point const location = Utilities::convertPoint(*invoker, Point(x, y), *rootPane);
  layeredPane->add(this, 0, &POPUP_LAYER);
  setInvoker(invoker);
  setLocation(location);
  // Sized and laid out now, so that the pointer finds the items before the next layout pass.
  setSize(getPreferredSize());
  validate();
  // Tells the listeners only if the menu was hidden, so a second show on an open menu fires
  // nothing.
  setVisible(true);
  Global* const global = getGlobal();
  if (MenuSelectionManager* manager = global != nullptr ? global->getMenuSelectionManager() : nullptr) {
    // The new path is this menu alone. Any other open menu leaves the path, hears
    // menuSelectionChanged(false) and, if it is a popup, hides itself. If this menu already began
    // the path, it hears nothing and stays visible.
    util::Vector<MenuElement*> path;
    path.append(this);
    manager->setSelectedPath(path);
  }
}

void PopupMenu::show(Component* invoker, int x, int y, bool) {
  show(invoker, x, y);
}

void PopupMenu::setVisible(bool visible) {
  if (visible == isVisible()) {
    return;
  }
  // Keeps the menu alive while the listeners run, because they may drop other references to it.
  util::Ref<PopupMenu> const self(this);
  PopupMenuEvent event(this);
  // The listeners run while isVisible() still answers the old state.
  popupMenuListeners_.notify([&](PopupMenuListener* listener) {
    if (visible) {
      listener->popupMenuWillBecomeVisible(event);
    } else {
      listener->popupMenuWillBecomeInvisible(event);
    }
  });
  Container::setVisible(visible);
}

MenuElement* PopupMenu::getSubElement(unsigned int index) {
  unsigned int found = 0;
  for (unsigned int i = 0; i < getComponentCount(); ++i) {
    // Children that are not menu elements are not counted, so with an item, a separator and an
    // item, index 1 is the second item.
    if (auto* element = dynamic_cast<MenuElement*>(getComponent(i))) {
      if (found++ == index) {
        return element;
      }
    }
  }
  return nullptr;
}

unsigned int PopupMenu::getSubElementCount() {
  unsigned int count = 0;
  for (unsigned int i = 0; i < getComponentCount(); ++i) {
    if (dynamic_cast<MenuElement*>(getComponent(i)) != nullptr) {
      ++count;
    }
  }
  return count;
}

// Joining the path needs no work here, because show() makes the menu visible before it sets the
// path.
void PopupMenu::menuSelectionChanged(bool isIncluded) {
  if (!isIncluded) {
    setVisible(false);
  }
}

}  // namespace ui
