/*
 * Shows one child of a container at a time and keeps a name-to-component map so cards can be
 * chosen by name. The navigation calls store index_ through setIndex and invalidate the container.
 * layoutContainer later applies the index, toggling visibility and sizing the shown card. index_
 * is a position in the container's child list, not in the name map, so show turns a name into that
 * position through the z-order.
 */
#include "ui/toolkit/layouts/CardLayout.h"

#include <algorithm>

#include "ui/toolkit/widgets/Container.h"
#include "util/Log.h"

namespace ui {

CardLayout::~CardLayout() = default;

void CardLayout::addLayoutComponent(Component& component, void const* constraints) {
  addLayoutComponent(component, static_cast<char const*>(constraints));
}

void CardLayout::addLayoutComponent(Component& component, char const* name) {
  // operator[] creates the entry if absent; a name already in use is rebound to the new component.
  util::Ref<Component>& card = cards_[name != nullptr ? name : component.getName()];
  card.reset(&component);
}

Dimension CardLayout::getMinimumSize(Container const& container) const {
  return getSize(container, &Component::getMinimumSize);
}

Dimension CardLayout::getPreferredSize(Container const& container) const {
  return getSize(container, &Component::getPreferredSize);
}

void CardLayout::layoutContainer(Container& container) const {
  unsigned int const count = container.getComponentCount();
  if (count == 0) {
    return;
  }
  if (index_ >= count && util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "CardLayout::layoutContainer: card " << index_ << " is out of range (" << count
        << " children); no card is shown.";
  }
  // Visibility is set on every child at each layout, so the previously shown card is hidden again.
  for (unsigned int i = 0; i < count; ++i) {
    container.getComponent(i)->setVisible(i == index_);
  }
  if (index_ >= count) {
    return;
  }
  Component& card = *container.getComponent(index_);
  Insets const insets = container.getInsets();
  card.setLocation(insets.left, insets.top);
  // A card clamped smaller than the space stays at the top-left inset corner rather than being
  // centred.
  setClampedSize(card, container.getWidth() - insets.left - insets.right,
                 container.getHeight() - insets.top - insets.bottom);
}

void CardLayout::removeLayoutComponent(Component const& component) {
  // Only the first entry pointing at the component is erased, and index_ is left unchanged.
  auto const it = std::find_if(cards_.begin(), cards_.end(),
                               [&](auto const& entry) { return entry.second.get() == &component; });
  if (it != cards_.end()) {
    cards_.erase(it);
  }
}

void CardLayout::first(Container& container) {
  setIndex(container, 0);
}

void CardLayout::last(Container& container) {
  unsigned int const count = container.getComponentCount();
  if (count > 0) {
    setIndex(container, count - 1);
  }
}

void CardLayout::next(Container& container) {
  unsigned int const count = container.getComponentCount();
  if (count > 0) {
    // With 3 cards, index 2 wraps to 0.
    setIndex(container, (index_ + 1) % count);
  }
}

void CardLayout::previous(Container& container) {
  unsigned int const count = container.getComponentCount();
  if (count > 0) {
    // count is added before subtracting so the unsigned value never drops below zero: index 0 of 3
    // gives (3 + 0 - 1) % 3 = 2.
    setIndex(container, (count + index_ - 1) % count);
  }
}

void CardLayout::show(Container& container, char const* name) {
  if (name == nullptr) {
    return;
  }
  auto const it = cards_.find(name);
  // The card must still be a child of this container, since its z-order position becomes the
  // index.
  if (it == cards_.end() || it->second->getParent() != &container) {
    return;
  }
  setIndex(container, container.getComponentZOrder(it->second.get()));
}

// Hidden cards count too, so the answer does not depend on which card is shown.
Dimension CardLayout::getSize(Container const& container, Dimension (Component::*size)() const) const {
  Dimension largest;
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    Dimension const childSize = (container.getComponent(i)->*size)();
    largest.width = std::max(largest.width, childSize.width);
    largest.height = std::max(largest.height, childSize.height);
  }
  return addInsets(largest, container.getInsets());
}

void CardLayout::setIndex(Container& container, unsigned int index) {
  index_ = index;
  // The new index only takes effect when the container is next validated and layoutContainer runs.
  container.invalidate();
}

}  // namespace ui
