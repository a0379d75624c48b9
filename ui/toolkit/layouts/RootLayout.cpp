/*
 * Each size query and the layout itself first cast the container to a RootPane. A failed cast or a
 * missing pane falls back to empty sizes, to the base maximum, or to placing nothing.
 */
#include "ui/toolkit/layouts/RootLayout.h"

#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/RootPane.h"

namespace ui {

namespace {

// Null both for a container that is not a RootPane and for a root pane without a content pane, so
// the three queries treat the two cases alike.
Container const* contentPaneOf(Container const& container) {
  auto const* rootPane = dynamic_cast<RootPane const*>(&container);
  return rootPane ? rootPane->getContentPane() : nullptr;
}

}  // namespace

Dimension RootLayout::getMaximumSize(Container const& container) const {
  Container const* contentPane = contentPaneOf(container);
  return contentPane ? contentPane->getMaximumSize() : LayoutManager::getMaximumSize(container);
}

Dimension RootLayout::getMinimumSize(Container const& container) const {
  Container const* contentPane = contentPaneOf(container);
  return contentPane ? contentPane->getMinimumSize() : Dimension(0, 0);
}

Dimension RootLayout::getPreferredSize(Container const& container) const {
  Container const* contentPane = contentPaneOf(container);
  return contentPane ? contentPane->getPreferredSize() : Dimension(0, 0);
}

void RootLayout::layoutContainer(Container& container) const {
  auto* rootPane = dynamic_cast<RootPane*>(&container);
  if (rootPane == nullptr) {
    return;
  }
  Insets const insets = rootPane->getInsets();
  // Example: a 400 by 300 root pane with insets of 10 on each side gives 380 by 280 to each pane.
  int const width = rootPane->getWidth() - insets.left - insets.right;
  int const height = rootPane->getHeight() - insets.top - insets.bottom;
  LayeredPane* layeredPane = rootPane->getLayeredPane();
  if (layeredPane != nullptr) {
    layeredPane->setBounds(insets.left, insets.top, width, height);
  }
  if (Component* glassPane = rootPane->getGlassPane()) {
    glassPane->setBounds(insets.left, insets.top, width, height);
  }
  Container* contentPane = rootPane->getContentPane();
  if (contentPane != nullptr) {
    // At (0, 0) rather than at the insets: the content pane is placed inside the layered pane,
    // which already starts at the insets.
    contentPane->setBounds(0, 0, width, height);
  }
  if (layeredPane == nullptr) {
    return;
  }
  // Only sizes change here, so the other layered children keep positions that were set elsewhere.
  for (unsigned int i = 0; i < layeredPane->getComponentCount(); ++i) {
    Component* child = layeredPane->getComponent(i);
    if (child != contentPane) {
      child->setSize(child->getPreferredSize());
    }
  }
}

}  // namespace ui
