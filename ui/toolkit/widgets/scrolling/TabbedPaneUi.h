#pragma once
// The delegate of a TabbedPane: a strip of tabs along the top (TAB_HEIGHT high and at least
// TAB_WIDTH wide, wider when a title needs it, whatever the placement and layout policy, in
// one run), and the pages below it. The
// selected tab is lighter than the others, carries a bar in the look-and-feel's selection
// colour and opens into the page; titles of disabled pages are greyed. Titles are centred and
// clipped to their tab. Its installUi gives the pane a TabbedPaneLayout.
//
// Thread contract: user-interface thread only.

#include "ui/core/Rectangle.h"
#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class TabbedPane;

class TabbedPaneUi : public ComponentUi {
 public:
  static constexpr int TAB_WIDTH = 50;
  static constexpr int TAB_HEIGHT = 15;

  // Per axis the largest minimum size of the pages, plus the strip's height.
  Dimension getMinimumSize(Component const& c) const override;
  // Per axis the largest preferred size of the pages, plus the strip's height.
  Dimension getPreferredSize(Component const& c) const override;
  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;

  // In the pane's coordinates.
  Rectangle getTabBounds(TabbedPane const& pane, int index) const;
  int getTabRunCount(TabbedPane const& pane) const;
  // The first tab whose bounds hold the point, edges included; -1 when none does.
  int tabForCoordinate(TabbedPane const& pane, int x, int y) const;

 private:
  static Dimension getPagesSize(Component const& c, Dimension (Component::*size)() const);
  static int getTabWidth(TabbedPane const& pane, int index);
  static void paintTab(Graphics& g, TabbedPane const& pane, int index, Rectangle const& tab, bool selected);
};

}  // namespace ui
