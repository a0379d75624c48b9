/*
 * Places a tabbed pane's pages and reports its sizes. The sizes come from the pane's installed
 * delegate, and layout gives every page the same rectangle below the tab strip.
 */
#include "ui/toolkit/widgets/scrolling/TabbedPaneLayout.h"

#include <algorithm>

#include "ui/toolkit/widgets/ComponentUi.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/scrolling/TabbedPaneUi.h"

namespace ui {

Dimension TabbedPaneLayout::getMinimumSize(Container const& container) const {
  ComponentUi const* ui = container.getUi();
  return ui != nullptr ? ui->getMinimumSize(container) : Dimension(0, 0);
}

Dimension TabbedPaneLayout::getPreferredSize(Container const& container) const {
  ComponentUi const* ui = container.getUi();
  return ui != nullptr ? ui->getPreferredSize(container) : Dimension(0, 0);
}

void TabbedPaneLayout::layoutContainer(Container& container) const {
  // A pane 100 high gives each page y 15 and height 85; one 10 high gives each page height 0.
  int const height = std::max(container.getHeight() - TabbedPaneUi::TAB_HEIGHT, 0);
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    container.getComponent(i)->setBounds(0, TabbedPaneUi::TAB_HEIGHT, container.getWidth(), height);
  }
}

}  // namespace ui
