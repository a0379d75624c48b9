#pragma once
// Builds containers for layout tests from plain descriptions of their children.

#include <optional>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "ui/core/Rectangle.h"
#include "ui/toolkit/widgets/EmptyBorder.h"

namespace test {

struct Leaf {
  // An unset minimum or maximum is the preferred size.
  Leaf(ui::Dimension preferred, std::optional<ui::Dimension> minimum = {},
       std::optional<ui::Dimension> maximum = {}, bool visible = true)
      : preferred(preferred), minimum(minimum), maximum(maximum), visible(visible) {}

  ui::Dimension preferred;
  std::optional<ui::Dimension> minimum;
  std::optional<ui::Dimension> maximum;
  bool visible;
};

// A container of width x height with the given insets (as an empty border), holding one
// leaf per description, added in order, laid out by `layout`.
inline util::Ref<ui::Container> makeLaidOutContainer(ui::LayoutManager* layout, double width, double height,
                                                     ui::Insets const& insets,
                                                     std::vector<Leaf> const& children,
                                                     std::vector<void const*> const& constraints = {}) {
  util::Ref<ui::Container> container = make<ui::Container>();
  container->setLayout(layout);
  util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(insets);
  container->setBorder(border.get());
  container->setBounds(ui::Rectangle(0.0, 0.0, width, height));
  for (std::size_t i = 0; i < children.size(); ++i) {
    Leaf const& leaf = children[i];
    util::Ref<ui::Component> child = make<ui::Component>();
    child->setPreferredSize(leaf.preferred);
    if (leaf.minimum) {
      child->setMinimumSize(*leaf.minimum);
    }
    if (leaf.maximum) {
      child->setMaximumSize(*leaf.maximum);
    }
    child->setVisible(leaf.visible);
    container->add(child.get(), i < constraints.size() ? constraints[i] : nullptr);
  }
  return container;
}

inline std::vector<ui::Rectangle> boundsOfChildren(ui::Container const& container) {
  std::vector<ui::Rectangle> bounds;
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    bounds.push_back(container.getComponent(i)->getBounds());
  }
  return bounds;
}

}  // namespace test

namespace ui {

// For readable failures of rectangle comparisons.
inline void PrintTo(Rectangle const& r, std::ostream* os) {
  *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
inline void PrintTo(Dimension const& d, std::ostream* os) {
  *os << "(" << d.width << " x " << d.height << ")";
}

}  // namespace ui
