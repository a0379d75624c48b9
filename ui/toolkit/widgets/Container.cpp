/*
 * Keeps a container's child list, each child's parent link and the layout manager's registrations
 * in step; add, remove and setComponentZOrder revalidate after changing the list. Hit-testing
 * looks at children from index 0 and descends into nested containers, while painting walks from
 * the last child back to the first. Validation, addNotify and removeNotify recurse into every
 * child. Index arguments are checked against getComponentCount, and refuseIndex logs the ones out
 * of range.
 */
#include "ui/toolkit/widgets/Container.h"

#include <algorithm>

#include "ui/graphics/Graphics2d.h"
#include "ui/toolkit/layouts/AbsoluteLayout.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "util/Log.h"

namespace ui {

namespace {

// The message is built only when warnings are reported, so nothing is formatted otherwise.
void refuseIndex(char const* operation, unsigned int index, unsigned int count) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << "Container::" << operation << ": index " << index
                                                         << " is out of range (" << count << " children).";
  }
}

}  // namespace

Container::Container(Container* parent)
    : Component(parent), layout_(util::Ref<LayoutManager>::adopt(new FlowLayout())) {}

// Each child loses its parent link and its layout registration before the container drops its
// reference to it.
Container::~Container() {
  for (util::Ref<Component>& child : children_) {
    child->setParent(nullptr);
    if (layout_) {
      layout_->removeLayoutComponent(*child);
    }
    child = nullptr;
  }
}

void Container::add(Component* component, unsigned int index, void const* constraints) {
  if (component == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Container::add: a null component is refused.");
    return;
  }
  // Without this check a container could end up inside its own subtree, making the parent chain a
  // cycle.
  if (isAncestorOrSelf(component)) {
    util::Log::log(util::LOG_LEVEL_WARNING,
                   "Container::add: a container cannot hold itself or its ancestors.");
    return;
  }
  // An index equal to the count is accepted and appends.
  if (index > getComponentCount()) {
    refuseIndex("add", index, getComponentCount());
    return;
  }
  // Held so that removing the child from its old parent cannot release its last reference before
  // it is inserted here.
  util::Ref<Component> const child(component);
  if (Container* oldParent = component->getParent()) {
    unsigned int const oldIndex = oldParent->indexOf(component);
    if (oldIndex < oldParent->getComponentCount()) {
      oldParent->remove(oldIndex);
      // Moving within this container, for example from index 1 to index 3: the removal shifts
      // later children down one, so index becomes 2 and the child lands just before the one that
      // was at 3.
      if (oldParent == this && index > oldIndex) {
        --index;
      }
    }
  }
  children_.insert(children_.begin() + index, child);
  component->setParent(this);
  if (layout_) {
    layout_->addLayoutComponent(*component, constraints);
  }
  revalidate();
}

Component* Container::findComponentAt(int x, int y) {
  return findComponentAt(Point(x, y));
}

Component const* Container::findComponentAt(int x, int y) const {
  return findComponentAt(Point(x, y));
}

// Forwards to the const overload; casting away const is sound here because this object is not
// const.
Component* Container::findComponentAt(Point const& p) {
  return const_cast<Component*>(static_cast<Container const*>(this)->findComponentAt(p));
}

Component const* Container::findComponentAt(Point const& p) const {
  for (util::Ref<Component> const& child : children_) {
    // The first hit in index order is the top of the stacking order; invisible children are
    // skipped.
    if (!child->isVisible() || !child->contains(p)) {
      continue;
    }
    if (auto const* container = dynamic_cast<Container const*>(child.get())) {
      // The point is moved into the child's coordinates: p (50, 40) over a child at (10, 20)
      // becomes (40, 20). A child container with no hit child returns itself.
      return container->findComponentAt(Point(p.x - child->getX(), p.y - child->getY()));
    }
    return child.get();
  }
  // This container is returned whether or not p lies inside its own bounds.
  return this;
}

Component* Container::getComponent(unsigned int index) const {
  if (index >= getComponentCount()) {
    refuseIndex("getComponent", index, getComponentCount());
    return nullptr;
  }
  return children_[index].get();
}

Component* Container::getComponentAt(int x, int y) const {
  return getComponentAt(Point(x, y));
}

Component* Container::getComponentAt(Point const& p) const {
  for (util::Ref<Component> const& child : children_) {
    if (child->contains(p)) {
      return child.get();
    }
  }
  return nullptr;
}

void Container::remove(unsigned int index) {
  if (index >= getComponentCount()) {
    refuseIndex("remove", index, getComponentCount());
    return;
  }
  // Held here until the container is done with it: the list may hold the last reference.
  util::Ref<Component> const child = children_[index];
  child->setParent(nullptr);
  // Found again: the removal notifications may have added or removed other children.
  auto const position = std::find(children_.begin(), children_.end(), child);
  // When a notification has already taken the child out, the layout and revalidation steps are
  // skipped.
  if (position == children_.end()) {
    return;
  }
  children_.erase(position);
  if (layout_) {
    layout_->removeLayoutComponent(*child);
  }
  revalidate();
}

void Container::setLayout(LayoutManager* layout) {
  // Setting the same layout again would otherwise unregister and re-register every child and drop
  // their constraints.
  if (layout == layout_.get()) {
    return;
  }
  if (layout_) {
    for (util::Ref<Component> const& child : children_) {
      layout_->removeLayoutComponent(*child);
    }
  }
  // Releases the old layout and retains the new one; null leaves the container without a layout.
  layout_.reset(layout);
  if (layout_) {
    for (util::Ref<Component> const& child : children_) {
      layout_->addLayoutComponent(*child);
    }
  }
}

void Container::remove(Component* component) {
  // indexOf answers with the count for a non-child, so this test filters that case out.
  unsigned int const index = indexOf(component);
  if (index < getComponentCount()) {
    remove(index);
  }
}

void Container::removeAll() {
  // Counted down from the start: a container whose remove() forwards elsewhere (a window's
  // goes to its content pane) would otherwise never see its own count fall.
  for (unsigned int count = getComponentCount(); count > 0; --count) {
    remove(count - 1);
  }
  revalidate();
}

unsigned int Container::getComponentZOrder(Component const* component) const {
  unsigned int const index = indexOf(component);
  // A non-child answers 0, the same as the top child.
  return index < getComponentCount() ? index : 0;
}

void Container::setComponentZOrder(Component* component, unsigned int index) {
  unsigned int const oldIndex = indexOf(component);
  if (oldIndex >= getComponentCount()) {
    util::Log::log(util::LOG_LEVEL_WARNING,
                   "Container::setComponentZOrder: the component is not a child; refused.");
    return;
  }
  // Held across the erase, since the vector may own the last reference.
  util::Ref<Component> const child = children_[oldIndex];
  children_.erase(children_.begin() + oldIndex);
  // The target index is counted after the child is taken out: with 3 children, moving index 0 to 5
  // leaves 2 entries, min(5, 2) = 2, so the child goes to the end.
  children_.insert(children_.begin() + std::min<std::size_t>(index, children_.size()), child);
  revalidate();
}

// The container is notified before its children; removeNotify runs in the opposite order.
void Container::addNotify() {
  Component::addNotify();
  for (util::Ref<Component> const& child : children_) {
    child->addNotify();
  }
}

Dimension Container::getMaximumSize() const {
  // An explicitly set size wins over the layout's; with no layout the Component default applies.
  if (maximumSizeSet_ || !layout_) {
    return Component::getMaximumSize();
  }
  return layout_->getMaximumSize(*this);
}

Dimension Container::getMinimumSize() const {
  if (minimumSizeSet_ || !layout_) {
    return Component::getMinimumSize();
  }
  return layout_->getMinimumSize(*this);
}

Dimension Container::getPreferredSize() const {
  if (preferredSizeSet_ || !layout_) {
    return Component::getPreferredSize();
  }
  return layout_->getPreferredSize(*this);
}

bool Container::isValidateRoot() const {
  return dynamic_cast<AbsoluteLayout const*>(layout_.get()) != nullptr;
}

void Container::removeNotify() {
  for (util::Ref<Component> const& child : children_) {
    child->removeNotify();
  }
  Component::removeNotify();
}

void Container::validate() {
  Component::validate();
  // Component::validate runs first; children are validated only while this container is
  // displayable.
  if (!isDisplayable()) {
    return;
  }
  // Copied: a child's layout may change this container's children.
  std::vector<util::Ref<Component>> const children = children_;
  for (util::Ref<Component> const& child : children) {
    child->validate();
  }
}

void Container::doLayout() {
  if (layout_) {
    layout_->layoutContainer(*this);
  }
}

void Container::paintChildren(Graphics& g) {
  // The transform is saved only for a Graphics2d and is restored after each child.
  auto* g2 = dynamic_cast<Graphics2d*>(&g);
  AffineTransform const transform = g2 ? g2->getTransform() : AffineTransform();
  bool const clipEnabled = g.isClipEnabled();
  // With clipping off, the container's own bounds stand in as the clip.
  Rectangle const clip = clipEnabled ? g.getClipBounds() : getBounds();
  g.setClipEnabled(true);
  if (!clipEnabled) {
    // Every child is clipped from the same rectangle, the first one too: the clip left in
    // a graphics whose clipping was off is stale.
    g.setClip(clip);
  }
  // Copied: painting must not see the list change under it.
  std::vector<util::Ref<Component>> const children = children_;
  // Reverse order, so index 0 is painted last and ends up on top.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Component& child = **it;
    Rectangle const bounds = child.getBounds();
    g.clipRect(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    Rectangle const childClip = g.getClipBounds();
    // A child whose bounds miss the clip leaves an empty rectangle and is not painted.
    if (childClip.width >= 1 && childClip.height >= 1) {
      g.setColor(child.getForegroundColor());
      g.setFont(child.getFont());
      int const x = child.getX();
      int const y = child.getY();
      // The child paints in its own coordinates; the translation is undone right after.
      g.translate(x, y);
      child.paint(g);
      g.translate(-x, -y);
    }
    if (g2) {
      g2->setTransform(transform);
    }
    // Every child starts from the same saved clip rather than the one narrowed for the previous
    // child.
    g.setClip(clip);
  }
  // Restores the clipping state the caller had.
  g.setClipEnabled(clipEnabled);
}

// A linear scan that uses the child count as the not-found answer.
unsigned int Container::indexOf(Component const* component) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == component) {
      return static_cast<unsigned int>(i);
    }
  }
  return getComponentCount();
}

bool Container::isAncestorOrSelf(Component const* component) const {
  // Walks the parent chain from this container up to the root.
  for (Component const* node = this; node != nullptr; node = node->getParent()) {
    if (node == component) {
      return true;
    }
  }
  return false;
}

}  // namespace ui
