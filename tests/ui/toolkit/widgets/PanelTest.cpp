/*
 * Checks a new Panel's defaults: a flow layout, a PanelUi delegate, an EmptyBorder of 5 on every
 * side and no background image. It then checks the preferred, minimum and maximum sizes with a
 * layout and without one, and that painting records a background fill before the image draw. The
 * last test also shows that the panel holds a reference to its image while it is set.
 */
#include <gtest/gtest.h>

#include "tests/ui/support/ComponentTrees.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/DeferredGraphics.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/PanelUi.h"

namespace {

using test::make;
using ui::Dimension;
using ui::Panel;

TEST(PanelTest, StartsWithAFlowLayoutAFiveUnitBorderAndItsDelegate) {
  util::Ref<Panel> panel = make<Panel>();
  EXPECT_NE(dynamic_cast<ui::FlowLayout*>(panel->getLayout()), nullptr);
  EXPECT_NE(dynamic_cast<ui::PanelUi*>(panel->getUi()), nullptr);
  EXPECT_NE(dynamic_cast<ui::EmptyBorder*>(panel->getBorder()), nullptr);
  EXPECT_EQ(panel->getInsets(), ui::Insets(5, 5, 5, 5));
  EXPECT_EQ(panel->getBackgroundImage(), nullptr);
  // The flow layout answers: nothing but the insets.
  EXPECT_EQ(panel->getPreferredSize(), Dimension(10, 10));
  util::Ref<ui::Component> child = make<ui::Component>();
  child->setPreferredSize(30, 20);
  panel->add(child.get());
  // 30 x 20 plus 10 of insets on each axis gives 40 x 30, so the flow layout adds no gap around a
  // single child.
  EXPECT_EQ(panel->getPreferredSize(), Dimension(40, 30));
}

TEST(PanelTest, WithoutALayoutTheDelegateSizesThePanelByItsInsets) {
  util::Ref<Panel> panel = make<Panel>();
  // With no layout, the delegate gives the sizes.
  panel->setLayout(nullptr);
  EXPECT_EQ(panel->getPreferredSize(), Dimension(10, 10));
  EXPECT_EQ(panel->getMinimumSize(), Dimension(10, 10));
  // The maximum is 1000000 on each axis, whatever the insets.
  EXPECT_EQ(panel->getMaximumSize(), Dimension(1000000, 1000000));
  util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(1, 2, 3, 4);
  panel->setBorder(border.get());
  // The second and fourth arguments add to the width (2 + 4 = 6) and the first and third to the
  // height (1 + 3 = 4).
  EXPECT_EQ(panel->getPreferredSize(), Dimension(6, 4));
}

TEST(PanelTest, PaintsItsBackgroundThenItsImage) {
  util::Ref<Panel> panel = make<Panel>();
  panel->setBounds(0, 0, 20, 10);
  util::Ref<ui::BufferedImage> image = make<ui::BufferedImage>(4, 3);
  panel->setBackgroundImage(image.get());
  // Two references: the test's own, and the one the panel holds.
  EXPECT_EQ(image->getRefCount(), 2);
  std::vector<ui::DeferredGraphics::CommandKind> drawn;
  {
    ui::DeferredGraphics g;
    panel->paint(g);
    for (unsigned int i = 0; i < g.getCommandCount(); ++i) {
      ui::DeferredGraphics::CommandKind const kind = g.getCommandKind(i);
      // Only fills and image draws are kept, so clip and transform commands do not affect the
      // comparison.
      if (kind == ui::DeferredGraphics::COMMAND_FILL_RECT ||
          kind == ui::DeferredGraphics::COMMAND_DRAW_IMAGE) {
        drawn.push_back(kind);
      }
    }
  }
  EXPECT_EQ(drawn, (std::vector<ui::DeferredGraphics::CommandKind>{
                       ui::DeferredGraphics::COMMAND_FILL_RECT, ui::DeferredGraphics::COMMAND_DRAW_IMAGE}));
  // Setting null drops the panel's reference, which leaves only the test's.
  panel->setBackgroundImage(nullptr);
  EXPECT_EQ(image->getRefCount(), 1);
}

}  // namespace
