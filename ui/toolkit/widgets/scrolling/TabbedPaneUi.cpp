/*
 * Draws a tabbed pane's tab strip and answers its geometry. Tabs run left to right from x 0, each
 * as wide as its title needs but never below TAB_WIDTH, so a tab's x is the sum of the widths
 * before it. paint draws the baseline, then the unselected tabs, then the selected one; hit
 * testing and the size answers use the same tab bounds.
 */
#include "ui/toolkit/widgets/scrolling/TabbedPaneUi.h"

#include <algorithm>

#include "ui/graphics/Font.h"
#include "ui/graphics/FontMetrics.h"
#include "ui/graphics/Graphics.h"
#include "ui/graphics/GraphicsState.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/scrolling/TabbedPaneLayout.h"

namespace ui {

namespace {

// Unselected tabs are this much lower than the selected one, which so stands out.
constexpr int kUnselectedInset = 2;
// Drawn along the selected tab's top edge, inside its side borders.
constexpr int kSelectionBarHeight = 2;
// Room on each side of a title that would not fit the narrowest tab.
constexpr int kTitlePadding = 6;

}  // namespace

Dimension TabbedPaneUi::getMinimumSize(Component const& c) const {
  return getPagesSize(c, &Component::getMinimumSize);
}

Dimension TabbedPaneUi::getPreferredSize(Component const& c) const {
  return getPagesSize(c, &Component::getPreferredSize);
}

void TabbedPaneUi::installUi(Component& c) {
  // Only a Container can take a layout; any other component is left unchanged.
  if (auto* container = dynamic_cast<Container*>(&c)) {
    util::Ref<LayoutManager> const layout = util::Ref<LayoutManager>::adopt(new TabbedPaneLayout());
    container->setLayout(layout.get());
  }
}

void TabbedPaneUi::paint(Graphics& g, Component const& c) {
  auto const* pane = dynamic_cast<TabbedPane const*>(&c);
  if (pane == nullptr) {
    return;
  }
  // The line the unselected tabs stand on; the selected tab covers it and opens into its page.
  g.setColor(LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_BUTTON_BORDER));
  // At y 14 with TAB_HEIGHT 15, unselected tabs end at y 13 just above it, while the selected
  // tab's fill reaches y 14 and hides it.
  g.fillRect(0, TAB_HEIGHT - 1, pane->getWidth(), 1);
  int const selected = pane->getSelectedIndex();
  for (int i = 0; i < static_cast<int>(pane->getTabCount()); ++i) {
    if (i != selected) {
      paintTab(g, *pane, i, getTabBounds(*pane, i), false);
    }
  }
  // Drawn last so it paints over its neighbours' edges; skipped when nothing is selected.
  if (selected >= 0 && selected < static_cast<int>(pane->getTabCount())) {
    paintTab(g, *pane, selected, getTabBounds(*pane, selected), true);
  }
}

Rectangle TabbedPaneUi::getTabBounds(TabbedPane const& pane, int index) const {
  int x = 0;
  for (int i = 0; i < index; ++i) {
    x += getTabWidth(pane, i);
  }
  return Rectangle(x, 0, getTabWidth(pane, index), TAB_HEIGHT);
}

// Titles are never cut: a tab grows past TAB_WIDTH to hold its title.
int TabbedPaneUi::getTabWidth(TabbedPane const& pane, int index) {
  // An index past the pages gets the default width.
  char const* title = index < static_cast<int>(pane.getTabCount()) ? pane.getTitleAt(index) : nullptr;
  Font const* font = pane.getFont();
  if (title == nullptr || font == nullptr) {
    return TAB_WIDTH;
  }
  // A title 60 pixels wide gives 60 + 12 = 72; one 20 wide gives 32, which is raised to 50.
  return std::max(TAB_WIDTH, pane.getFontMetrics(*font).stringWidth(title) + 2 * kTitlePadding);
}

int TabbedPaneUi::getTabRunCount(TabbedPane const&) const {
  return 1;
}

int TabbedPaneUi::tabForCoordinate(TabbedPane const& pane, int x, int y) const {
  for (int i = 0; i < static_cast<int>(pane.getTabCount()); ++i) {
    // Tabs are tested in order, so a point on the edge two tabs share goes to the left one.
    if (getTabBounds(pane, i).contains(x, y)) {
      return i;
    }
  }
  return -1;
}

Dimension TabbedPaneUi::getPagesSize(Component const& c, Dimension (Component::*size)() const) {
  Dimension pages;
  if (auto const* container = dynamic_cast<Container const*>(&c)) {
    for (unsigned int i = 0; i < container->getComponentCount(); ++i) {
      Dimension const page = (container->getComponent(i)->*size)();
      pages = Dimension(std::max(pages.width, page.width), std::max(pages.height, page.height));
    }
  }
  // Pages (100, 40) and (80, 60) give (100, 75); no pages, or a component that is not a Container,
  // give (0, 15).
  return Dimension(pages.width, pages.height + TAB_HEIGHT);
}

void TabbedPaneUi::paintTab(Graphics& g, TabbedPane const& pane, int index, Rectangle const& tab,
                            bool selected) {
  LookAndFeel const* lookAndFeel = LookAndFeel::getLookAndFeel();
  // Saves the graphics state so the colour and clip set here do not carry over to the next tab; it
  // is restored at the end.
  GraphicsState const state(g);
  int const x = static_cast<int>(tab.x);
  int const width = static_cast<int>(tab.width);
  int const top = selected ? 0 : kUnselectedInset;
  // An unselected tab gets top 2 and height 12, ending above the baseline; the selected tab gets
  // top 0 and the full 15, covering the baseline.
  int const height = TAB_HEIGHT - top - (selected ? 0 : 1);
  Color const background = pane.getBackgroundColor();
  g.setColor(selected ? background : background.darker());
  g.fillRect(x, top, width, height);
  g.setColor(lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_BUTTON_BORDER));
  // Only left, right and top borders are drawn; the open bottom joins the selected tab to its
  // page.
  g.fillRect(x, top, 1, height);
  g.fillRect(x + width - 1, top, 1, height);
  g.fillRect(x, top, width, 1);
  if (selected) {
    g.setColor(lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_SELECTION));
    g.fillRect(x + 1, 0, width - 2, kSelectionBarHeight);
  }
  char const* title = pane.getTitleAt(index);
  if (title != nullptr && *title != '\0') {
    // Clipped inside the side borders, so a wide title cannot spill onto neighbouring tabs.
    g.clipRect(x + 1, top, width - 2, height);
    g.setClipEnabled(true);
    Rectangle const bounds = g.getStringBounds(title);
    g.setColor(pane.isEnabledAt(index) ? pane.getForegroundColor()
                                       : lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_DISABLED_TEXT));
    // Centred: in a tab at x 50 that is 50 wide, a title 30 wide starts at 50 + 10 = 60.
    g.drawString(title, static_cast<float>(x + (width - bounds.getWidth()) / 2),
                 static_cast<float>(top + (height - bounds.getHeight()) / 2));
  }
  state.restore(g);
}

}  // namespace ui
