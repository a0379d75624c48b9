#pragma once
// Which menus are open and which items are highlighted in one panel: the selected path,
// from the outermost menu inwards. The event dispatcher asks it which menu item lies under
// the pointer (menus take the pointer before anything under them) and clears the path when
// the user presses outside the open menus, which closes them.
//
// The path holds its elements weakly: an element that dies leaves the path, together with
// every element inside it, without being told anything.
//
// Thread contract: user-interface thread only.

#include "ui/core/Object.h"
#include "ui/core/Point.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/menus/MenuElement.h"
#include "util/ListenerList.h"
#include "util/ReferenceListener.h"
#include "util/Vector.h"

namespace ui {

class Component;
class KeyEvent;
class MouseEvent;

class MenuSelectionManager : public Object, private util::ReferenceListener {
 public:
  MenuSelectionManager() = default;
  ~MenuSelectionManager() override;

  virtual util::Vector<MenuElement*> const& getSelectedPath() const { return path_; }
  // Elements that leave the path hear menuSelectionChanged(false) from the innermost
  // outwards, those that join it menuSelectionChanged(true) from the outermost inwards; the
  // elements both paths begin with hear nothing. Then the change listeners are told.
  virtual void setSelectedPath(util::Vector<MenuElement*> const& path);
  virtual void clearSelectedPath() { setSelectedPath(util::Vector<MenuElement*>()); }

  // Whether `component` is, or lies inside, the component of an element of the open menus
  // (searched from the path's first element through the sub-elements).
  virtual bool isComponentPartOfCurrentMenu(Component const* component) const;
  // The visible sub-element component of an open menu that contains `p` (in `root`'s
  // coordinates), innermost menu first; null when none does.
  virtual Component* componentForPoint(Component& root, Point const& p) const;

  // Hands an event whose source is a menu element to that element with the current path.
  virtual void processMouseEvent(MouseEvent& event);
  // Menus take no keys yet.
  virtual void processKeyEvent(KeyEvent&) {}

  virtual void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  virtual void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

 private:
  void removeReferences(util::WeakRef* ref) override;
  // Registers with, or leaves, every element of the path (forget also empties it).
  void observe();
  void forget();

  util::ListenerList<ChangeListener> changeListeners_;
  util::Vector<MenuElement*> path_;
};

}  // namespace ui
