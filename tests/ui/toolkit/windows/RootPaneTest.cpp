/*
 * Checks the root pane's fixed structure: a glass pane in front of a layered pane, with the
 * content pane on layer -30000 of the layered pane. It covers what adding, removing and replacing
 * panes does to the tree and to reference counts, the refusal of panes that would form a cycle,
 * and how components find their root pane. The RootLayout tests show the panes filling the area
 * inside the border's insets, other layered children keeping their position at their preferred
 * size, and the root's sizes coming from the content pane alone.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/LayoutCases.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/RootLayout.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/RootPane.h"

namespace {

using test::make;
using test::makeNamed;
using ui::Dimension;
using ui::Rectangle;

TEST(RootPaneTest, HoldsTheGlassPaneOverTheLayeredPaneWithTheContentOnItsLowestLayer) {
  util::Ref<ui::RootPane> root = make<ui::RootPane>();
  ASSERT_EQ(root->getComponentCount(), 2u);
  // Child 0 is the glass pane, so it paints in front of the layered pane at child 1.
  EXPECT_EQ(root->getComponent(0), root->getGlassPane());
  EXPECT_EQ(root->getComponent(1), root->getLayeredPane());
  EXPECT_NE(dynamic_cast<ui::RootLayout*>(root->getLayout()), nullptr);

  ui::Component* glass = root->getGlassPane();
  EXPECT_STREQ(glass->getName(), "glass");
  EXPECT_FALSE(glass->isVisible());
  EXPECT_EQ(glass->getBorder(), nullptr);

  ui::Container* content = root->getContentPane();
  EXPECT_STREQ(content->getName(), "content");
  EXPECT_NE(dynamic_cast<ui::BorderLayout*>(content->getLayout()), nullptr);
  EXPECT_EQ(content->getBorder(), nullptr);
  EXPECT_EQ(content->getParent(), root->getLayeredPane());
  EXPECT_EQ(root->getLayeredPane()->getLayer(content), -30000);
  EXPECT_STREQ(root->getLayeredPane()->getName(), "layers");
}

TEST(RootPaneTest, AddingToTheRootPaneDoesNothing) {
  util::Ref<ui::RootPane> root = make<ui::RootPane>();
  util::Ref<ui::Component> stray = makeNamed("stray");
  // Both overloads of add are ignored: the root keeps its two panes and the stray gets no parent.
  root->add(stray.get());
  root->add(stray.get(), 0u, nullptr);
  EXPECT_EQ(root->getComponentCount(), 2u);
  EXPECT_EQ(stray->getParent(), nullptr);
}

TEST(RootPaneTest, RemovingAPaneForgetsIt) {
  util::Ref<ui::RootPane> root = make<ui::RootPane>();
  ui::Container* content = root->getContentPane();
  // Removing index 0 twice takes the glass pane first, then the layered pane, which has moved up
  // to index 0.
  root->remove(0u);
  EXPECT_EQ(root->getGlassPane(), nullptr);
  root->remove(0u);
  EXPECT_EQ(root->getLayeredPane(), nullptr);
  EXPECT_EQ(root->getComponentCount(), 0u);
  // The content pane was the layered pane's child, not the root pane's.
  EXPECT_EQ(root->getContentPane(), content);
}

TEST(RootPaneTest, ReplacedPanesLeaveTheTree) {
  util::Ref<ui::RootPane> root = make<ui::RootPane>();
  // These references keep the old panes alive after the root drops them, so their parents can be
  // checked.
  util::Ref<ui::Container> oldContent(root->getContentPane());
  util::Ref<ui::Component> oldGlass(root->getGlassPane());
  util::Ref<ui::LayeredPane> oldLayers(root->getLayeredPane());

  util::Ref<ui::Panel> content = make<ui::Panel>();
  root->setContentPane(content.get());
  EXPECT_EQ(oldContent->getParent(), nullptr);
  EXPECT_EQ(content->getParent(), oldLayers.get());
  // The new content pane goes on the same layer -30000 as the old one.
  EXPECT_EQ(oldLayers->getLayer(content.get()), -30000);

  util::Ref<ui::Component> glass = makeNamed("new glass");
  root->setGlassPane(glass.get());
  EXPECT_EQ(oldGlass->getParent(), nullptr);
  EXPECT_EQ(root->getComponent(0), glass.get());

  util::Ref<ui::LayeredPane> layers = make<ui::LayeredPane>();
  // Replacing the layered pane moves the content pane to the new one on the same layer and empties
  // the old one. The root keeps exactly two children.
  root->setLayeredPane(layers.get());
  EXPECT_EQ(oldLayers->getParent(), nullptr);
  EXPECT_EQ(oldLayers->getComponentCount(), 0u);
  EXPECT_EQ(layers->getParent(), root.get());
  EXPECT_EQ(content->getParent(), layers.get());
  EXPECT_EQ(layers->getLayer(content.get()), -30000);
  EXPECT_EQ(root->getComponentCount(), 2u);
}

// A pane that holds the root pane, kept by it, would keep a window and everything in it alive
// in a cycle: refused before it is retained, the panes unchanged.
TEST(RootPaneTest, RefusesAPaneThatHoldsIt) {
  util::Ref<ui::LayeredPane> outer = make<ui::LayeredPane>();
  util::Ref<ui::RootPane> root = make<ui::RootPane>();
  // outer is now an ancestor of root, so each setter call below would make a cycle.
  outer->add(root.get());
  ui::Container* content = root->getContentPane();
  ui::Component* glass = root->getGlassPane();
  ui::LayeredPane* layers = root->getLayeredPane();
  int const outerCount = outer->getRefCount();
  int const rootCount = root->getRefCount();
  test::LogCapture log;

  root->setGlassPane(outer.get());
  root->setGlassPane(root.get());
  root->setContentPane(outer.get());
  root->setContentPane(root.get());
  // The layered pane already holds the content pane, so using it as content would put it under
  // itself.
  root->setContentPane(layers);
  root->setLayeredPane(outer.get());

  EXPECT_EQ(root->getContentPane(), content);
  EXPECT_EQ(root->getGlassPane(), glass);
  EXPECT_EQ(root->getLayeredPane(), layers);
  EXPECT_EQ(content->getParent(), layers);
  // Unchanged reference counts show that no refused pane was retained.
  EXPECT_EQ(outer->getRefCount(), outerCount);
  EXPECT_EQ(root->getRefCount(), rootCount);
  // Each setter logs one refusal per call: two glass calls, three content calls and one layered
  // pane call.
  EXPECT_EQ(log.count("RootPane::setGlassPane: a pane cannot hold itself or its ancestors; refused."), 2);
  EXPECT_EQ(log.count("RootPane::setContentPane: a pane cannot hold itself or its ancestors; refused."), 3);
  EXPECT_EQ(log.count("RootPane::setLayeredPane: a pane cannot hold itself or its ancestors; refused."), 1);
}

TEST(RootPaneTest, ComponentsFindTheNearestRootPaneAboveThem) {
  util::Ref<ui::RootPane> root = make<ui::RootPane>();
  util::Ref<ui::Component> leaf = makeNamed("leaf");
  root->getContentPane()->add(leaf.get());
  EXPECT_EQ(leaf->getRootPane(), root.get());
  EXPECT_EQ(root->getRootPane(), root.get());
  // The const overload walks up to the same root. A root pane reports itself and a lone component
  // reports null.
  ui::Component const& constLeaf = *leaf;
  EXPECT_EQ(constLeaf.getRootPane(), root.get());
  EXPECT_EQ(makeNamed("alone")->getRootPane(), nullptr);
}

TEST(RootLayoutTest, PanesFillTheRootPaneInsideItsInsetsAndOthersGetTheirPreferredSize) {
  util::Ref<ui::RootPane> root = make<ui::RootPane>();
  root->setBorder(make<ui::EmptyBorder>(1, 2, 3, 4).get());
  root->setBounds(0, 0, 100, 80);
  util::Ref<ui::Component> popup = makeNamed("popup");
  popup->setPreferredSize(30, 10);
  popup->setBounds(5, 6, 1, 1);
  int const layer = 100;
  // The popup goes on layer 100, above the content pane.
  root->getLayeredPane()->add(popup.get(), &layer);

  // Trace: 100 wide minus left 2 and right 4 is 94, and 80 high minus top 1 and bottom 3 is 76,
  // placed at (2, 1). The content pane lies inside the layered pane, so it starts at (0, 0). The
  // popup keeps its origin 5, 6 and gets its preferred 30 by 10.
  ui::RootLayout().layoutContainer(*root);
  // Inside the insets (top 1, left 2, bottom 3, right 4): 94 x 76.
  EXPECT_EQ(root->getLayeredPane()->getBounds(), Rectangle(2, 1, 94, 76));
  EXPECT_EQ(root->getGlassPane()->getBounds(), Rectangle(2, 1, 94, 76));
  EXPECT_EQ(root->getContentPane()->getBounds(), Rectangle(0, 0, 94, 76));
  EXPECT_EQ(popup->getBounds(), Rectangle(5, 6, 30, 10));
}

TEST(RootLayoutTest, SizesAreTheContentPanesWithoutInsets) {
  util::Ref<ui::RootPane> root = make<ui::RootPane>();
  root->setBorder(make<ui::EmptyBorder>(1, 2, 3, 4).get());
  ui::Container* content = root->getContentPane();
  content->setPreferredSize(120, 90);
  content->setMinimumSize(40, 30);
  content->setMaximumSize(200, 150);
  ui::RootLayout const layout;
  // The border adds 6 by 4 of insets, yet the root reports the content pane's sizes unchanged.
  EXPECT_EQ(layout.getPreferredSize(*root), Dimension(120, 90));
  EXPECT_EQ(layout.getMinimumSize(*root), Dimension(40, 30));
  EXPECT_EQ(layout.getMaximumSize(*root), Dimension(200, 150));

  root->setContentPane(nullptr);
  // Without a content pane, preferred and minimum sizes are zero and the maximum is 1000000 each
  // way.
  EXPECT_EQ(layout.getPreferredSize(*root), Dimension(0, 0));
  EXPECT_EQ(layout.getMinimumSize(*root), Dimension(0, 0));
  EXPECT_EQ(layout.getMaximumSize(*root), Dimension(1000000, 1000000));
}

TEST(RootLayoutTest, OnAnotherContainerItSizesAsEmptyAndPlacesNothing) {
  util::Ref<ui::Container> plain = make<ui::Container>();
  util::Ref<ui::Component> child = makeNamed("child");
  plain->add(child.get());
  plain->setBounds(0, 0, 50, 50);
  child->setBounds(1, 2, 3, 4);
  ui::RootLayout const layout;
  // On a container that is not a root pane, the child keeps the bounds it was given.
  layout.layoutContainer(*plain);
  EXPECT_EQ(child->getBounds(), Rectangle(1, 2, 3, 4));
  EXPECT_EQ(layout.getPreferredSize(*plain), Dimension(0, 0));
}

// The window's own single child is its panel; an index given to the window counts the content
// pane's children, and one past their end is refused there as by any container.

}  // namespace
