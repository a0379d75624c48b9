// Tool tips and the tool-tip manager without a screen: what a new tip copies, how its
// text changes, how components are registered, and how the delegate measures and colours.

#include <gtest/gtest.h>

#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/ToolTip.h"
#include "ui/toolkit/widgets/ToolTipManager.h"
#include "ui/toolkit/widgets/ToolTipUi.h"
#include "ui/toolkit/widgets/buttons/ButtonLabel.h"
#include "ui/toolkit/windows/Global.h"
#include "util/Ref.h"

namespace {

util::Ref<ui::Component> makeComponent() {
  return util::Ref<ui::Component>::adopt(new ui::Component());
}

// The tip keeps a pointer to its component but copies the text: the pointers differ, and a later
// setToolTipText does not reach the tip.
TEST(ToolTipTest, CreateToolTipCopiesTheTextAndHoldsTheComponent) {
  util::Ref<ui::Component> const component = makeComponent();
  component->setToolTipText("Momentary loudness");
  util::Ref<ui::ToolTip> const tip = component->createToolTip();
  EXPECT_EQ(tip->getComponent(), component.get());
  EXPECT_STREQ(tip->getText(), "Momentary loudness");
  EXPECT_NE(tip->getText(), component->getToolTipText());
  component->setToolTipText("Changed");
  EXPECT_STREQ(tip->getText(), "Momentary loudness");
  EXPECT_NE(dynamic_cast<ui::ToolTipUi*>(tip->getUi()), nullptr);
}

// No text on the component gives a null tip text, not an empty string.
TEST(ToolTipTest, ComponentWithoutTextMakesATipWithoutText) {
  util::Ref<ui::Component> const component = makeComponent();
  util::Ref<ui::ToolTip> const tip = component->createToolTip();
  EXPECT_EQ(tip->getText(), nullptr);
}

TEST(ToolTipTest, SetTextCopiesAndClears) {
  util::Ref<ui::ToolTip> const tip = util::Ref<ui::ToolTip>::adopt(new ui::ToolTip());
  EXPECT_EQ(tip->getText(), nullptr);
  // A writable array, so the source can be changed after setText to show that the tip kept its own
  // copy.
  char text[] = "abc";
  tip->setText(text);
  text[0] = 'x';
  EXPECT_STREQ(tip->getText(), "abc");
  tip->setText("abc");
  EXPECT_STREQ(tip->getText(), "abc");
  // Null clears the text back to null.
  tip->setText(nullptr);
  EXPECT_EQ(tip->getText(), nullptr);
  // An empty string is stored as a non-null, empty text, which is not the same as null.
  tip->setText("");
  ASSERT_NE(tip->getText(), nullptr);
  EXPECT_STREQ(tip->getText(), "");
}

TEST(ToolTipTest, DelegateUsesToolTipColoursAndMeasuresTheLabel) {
  util::Ref<ui::ToolTip> const tip = util::Ref<ui::ToolTip>::adopt(new ui::ToolTip());
  ui::LookAndFeel* lookAndFeel = ui::LookAndFeel::getLookAndFeel();
  // The tip is not opaque, and its colours are the tool-tip entries of the current look and feel.
  EXPECT_FALSE(tip->isOpaque());
  EXPECT_TRUE(tip->getBackgroundColor() ==
              lookAndFeel->getColor(ui::LOOK_AND_FEEL_COLOR_TOOL_TIP_BACKGROUND));
  EXPECT_TRUE(tip->getForegroundColor() == lookAndFeel->getColor(ui::LOOK_AND_FEEL_COLOR_TOOL_TIP_TEXT));
  tip->setText("Short-term");
  // The second and fourth border values add 3 + 7 to the width; the first and third add 1 + 5 to
  // the height.
  tip->setBorder(util::Ref<ui::Border>::adopt(new ui::EmptyBorder(1, 3, 5, 7)).get());
  // The same label the delegate builds: the tip's font and text, 2 units of space around.
  ui::ButtonLabel label(nullptr, "Short-term");
  label.setFont(tip->getFont());
  label.setBorder(util::Ref<ui::Border>::adopt(new ui::EmptyBorder(2, 2, 2, 2)).get());
  ui::Dimension const expected = label.getPreferredSize();
  // More than the 2 + 2 of the label's border, so the text itself was measured.
  ASSERT_GT(expected.width, 4.0);
  EXPECT_EQ(tip->getPreferredSize(), ui::Dimension(expected.width + 3 + 7, expected.height + 1 + 5));
  // The minimum equals the preferred size; the maximum is 1000000 on each axis.
  EXPECT_EQ(tip->getMinimumSize(), tip->getPreferredSize());
  EXPECT_EQ(tip->getMaximumSize(), ui::Dimension(1000000, 1000000));
}

TEST(ToolTipManagerTest, RegistersOnceAndUnregisters) {
  ui::ToolTipManager manager;
  util::Ref<ui::Component> const component = makeComponent();
  // Registering twice adds one mouse listener and one motion listener, and the manager itself is
  // that listener.
  manager.registerComponent(*component);
  manager.registerComponent(*component);
  EXPECT_TRUE(manager.isRegistered(*component));
  EXPECT_EQ(component->getMouseListenerCount(), 1u);
  EXPECT_EQ(component->getMouseMotionListenerCount(), 1u);
  EXPECT_EQ(component->getMouseListener(0), &manager);
  manager.unregisterComponent(*component);
  EXPECT_FALSE(manager.isRegistered(*component));
  EXPECT_EQ(component->getMouseListenerCount(), 0u);
  EXPECT_EQ(component->getMouseMotionListenerCount(), 0u);
  // Not registered: nothing to do.
  manager.unregisterComponent(*component);
  EXPECT_EQ(component->getMouseListenerCount(), 0u);
}

TEST(ToolTipManagerTest, DestroyedComponentsLeaveTheManager) {
  util::Ref<ui::Component> const survivor = makeComponent();
  {
    // Made after survivor, so it is destroyed first while survivor is still alive.
    ui::ToolTipManager manager;
    manager.registerComponent(*survivor);
    {
      util::Ref<ui::Component> const dying = makeComponent();
      // dying is destroyed while still registered; the manager must not touch it afterwards.
      manager.registerComponent(*dying);
    }
    // The manager's destructor unregisters what is left, and touches nothing that died.
  }
  EXPECT_EQ(survivor->getMouseListenerCount(), 0u);
  EXPECT_EQ(survivor->getMouseMotionListenerCount(), 0u);
}

TEST(ToolTipManagerTest, EveryGlobalHasOne) {
  util::Ref<ui::Global> const global = util::Ref<ui::Global>::adopt(new ui::Global());
  // Each Global has its own tool-tip manager.
  EXPECT_NE(global->getToolTipManager(), nullptr);
}

}  // namespace
