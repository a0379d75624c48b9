/*
 * Holds the current menu path and keeps every element on it aware of membership: setSelectedPath
 * compares old and new paths, tells leaving elements they left (innermost first) and joining ones
 * they joined, then notifies change listeners. The manager registers as a reference listener on
 * each path element, so removeReferences cuts the path at an element that dies. Mouse events go to
 * their source element with a copy of the path, and hit-testing and membership checks walk the
 * path's sub-elements.
 */
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"

#include <memory>

#include "ui/core/detail/WeakPointer.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/Utilities.h"

namespace ui {

namespace {

// A named upcast to the weak-reference base, used wherever path entries register or are compared.
util::WeakRef* weakRefOf(MenuElement* element) {
  return element;
}

// Elements remembered across callbacks that may destroy them.
class WatchedElements {
 public:
  // Each element from begin to the end of the path gets a weak pointer, held by unique_ptr so its
  // address stays put as the vector grows.
  WatchedElements(util::Vector<MenuElement*> const& path, unsigned int begin) {
    for (unsigned int i = begin; i < path.getSize(); ++i) {
      elements_.push_back(std::make_unique<detail::WeakPointer<MenuElement>>());
      elements_.back()->reset(path[i]);
    }
  }

  std::size_t size() const { return elements_.size(); }
  // Null once the element died.
  MenuElement* get(std::size_t index) const { return elements_[index]->get(); }

 private:
  std::vector<std::unique_ptr<detail::WeakPointer<MenuElement>>> elements_;
};

bool isShowing(Component const& component) {
  for (Component const* c = &component; c != nullptr; c = c->getParent()) {
    if (!c->isVisible()) {
      return false;
    }
  }
  return true;
}

bool isSelfOrAncestor(Component const* ancestor, Component const* component) {
  for (Component const* c = component; c != nullptr; c = c->getParent()) {
    if (c == ancestor) {
      return true;
    }
  }
  return false;
}

bool isPartOf(MenuElement& element, Component const* component) {
  // Depth-first: the component counts when it lies under the element's own component or under any
  // sub-element's, at any depth.
  if (isSelfOrAncestor(element.getComponent(), component)) {
    return true;
  }
  unsigned int const count = element.getSubElementCount();
  for (unsigned int i = 0; i < count; ++i) {
    MenuElement* sub = element.getSubElement(i);
    if (sub != nullptr && isPartOf(*sub, component)) {
      return true;
    }
  }
  return false;
}

}  // namespace

MenuSelectionManager::~MenuSelectionManager() {
  // Unregisters from every element still on the path.
  forget();
}

void MenuSelectionManager::setSelectedPath(util::Vector<MenuElement*> const& path) {
  util::Ref<MenuSelectionManager> const self(this);
  unsigned int shared = 0;
  // Example: old [A, B, C], new [A, B, D]: shared is 2, C leaves, D joins, and A and B are told
  // nothing.
  while (shared < path_.getSize() && shared < path.getSize() && path_[shared] == path[shared]) {
    ++shared;
  }
  // Menus told to hide run their listeners, which may destroy any element of either path.
  WatchedElements const leaving(path_, shared);
  WatchedElements const joining(path, 0);
  for (std::size_t i = leaving.size(); i-- > 0;) {
    if (MenuElement* element = leaving.get(i)) {
      element->menuSelectionChanged(false);
    }
  }
  forget();
  // Stops at the first dead element, so the stored path is a prefix of the new one with no gaps.
  for (std::size_t i = 0; i < joining.size() && joining.get(i) != nullptr; ++i) {
    path_.append(joining.get(i));
  }
  observe();
  for (std::size_t i = shared; i < joining.size(); ++i) {
    if (MenuElement* element = joining.get(i)) {
      element->menuSelectionChanged(true);
    }
  }
  ChangeEvent event(this);
  // Fired even when the path did not change.
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

bool MenuSelectionManager::isComponentPartOfCurrentMenu(Component const* component) const {
  return component != nullptr && !path_.isEmpty() && isPartOf(*path_[0], component);
}

Component* MenuSelectionManager::componentForPoint(Component& root, Point const& p) const {
  // Innermost menu first, so an open submenu wins where it overlaps its parent; hidden components
  // are skipped and right and bottom edges lie outside.
  for (unsigned int i = path_.getSize(); i-- > 0;) {
    MenuElement& element = *path_[i];
    unsigned int const count = element.getSubElementCount();
    for (unsigned int j = 0; j < count; ++j) {
      MenuElement* sub = element.getSubElement(j);
      Component* component = sub != nullptr ? sub->getComponent() : nullptr;
      if (component == nullptr || !isShowing(*component)) {
        continue;
      }
      Point const q = Utilities::convertPoint(root, p, *component);
      if (q.x >= 0 && q.x < component->getWidth() && q.y >= 0 && q.y < component->getHeight()) {
        return component;
      }
    }
  }
  return nullptr;
}

void MenuSelectionManager::processMouseEvent(MouseEvent& event) {
  // Events whose source is no menu element pass through unconsumed.
  if (auto* element = dynamic_cast<MenuElement*>(event.getSource())) {
    util::Ref<MenuSelectionManager> const self(this);
    // A copy: the element may change the path while it reads this one.
    util::Vector<MenuElement*> const path = path_;
    element->processMouseEvent(event, path, this);
  }
}

void MenuSelectionManager::removeReferences(util::WeakRef* ref) {
  for (unsigned int i = 0; i < path_.getSize(); ++i) {
    if (weakRefOf(path_[i]) == ref) {
      // The dying element has already dropped its registrations; the inner ones keep theirs.
      for (unsigned int j = i; j < path_.getSize(); ++j) {
        if (weakRefOf(path_[j]) != ref) {
          weakRefOf(path_[j])->removeReferenceListener(this);
        }
      }
      // Example: path [A, B, C] and B dies: C is unregistered and the path becomes [A].
      path_.resize(i);
      return;
    }
  }
}

void MenuSelectionManager::observe() {
  for (unsigned int i = 0; i < path_.getSize(); ++i) {
    weakRefOf(path_[i])->addReferenceListener(this);
  }
}

void MenuSelectionManager::forget() {
  for (unsigned int i = 0; i < path_.getSize(); ++i) {
    weakRefOf(path_[i])->removeReferenceListener(this);
  }
  path_.clear();
}

}  // namespace ui
