/*
 * Checks the default look and feel's colour table, that setColor and getColor refuse an index past
 * the table and log once each, that components made after setLookAndFeel take the new colours
 * while earlier ones keep theirs, and that a null look and feel is refused. The third test also
 * follows references: the current look and feel holds one on the object it was given and drops it
 * when replaced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/DefaultLookAndFeel.h"
#include "ui/toolkit/widgets/LookAndFeel.h"

namespace {

using test::make;
using ui::Color;
using ui::DefaultLookAndFeel;

TEST(LookAndFeelTest, TheDefaultTableHoldsFifteenColours) {
  std::vector<Color> const expected = {
      Color(0.96f, 0.96f, 0.96f, 1.0f), Color(0.96f, 0.96f, 0.96f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f),
      Color(0.54f, 0.54f, 0.54f, 1.0f), Color(0.72f, 0.72f, 0.72f, 1.0f), Color(0.93f, 0.93f, 0.93f, 1.0f),
      Color(0.0f, 0.0f, 0.0f, 1.0f),    Color(0.54f, 0.54f, 0.54f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f),
      Color(0.8f, 0.8f, 0.8f, 1.0f),    Color(0.3f, 0.3f, 0.3f, 1.0f),    Color(0.0f, 0.0f, 0.0f, 1.0f),
      Color(0.72f, 0.84f, 0.97f, 0.8f), Color(0.99f, 0.97f, 0.77f, 1.0f), Color(0.0f, 0.0f, 0.0f, 1.0f),
  };
  // Asserted first so that the loop below neither reads past the table nor skips entries if the
  // colour count changes.
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(ui::LOOK_AND_FEEL_COLOR__count));
  util::Ref<DefaultLookAndFeel> lookAndFeel = make<DefaultLookAndFeel>();
  for (unsigned int i = 0; i < expected.size(); ++i) {
    // Tags any failure in the loop with the index that failed.
    SCOPED_TRACE(i);
    EXPECT_EQ(lookAndFeel->getColor(i), expected[i]);
  }
}

TEST(LookAndFeelTest, IndexesPastTheTableAreRefused) {
  test::LogCapture log;
  util::Ref<DefaultLookAndFeel> lookAndFeel = make<DefaultLookAndFeel>();
  lookAndFeel->setColor(15, Color(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(lookAndFeel->getColor(15), Color());
  EXPECT_EQ(log.count("DefaultLookAndFeel::setColor"), 1);
  EXPECT_EQ(log.count("DefaultLookAndFeel::getColor"), 1);
}

TEST(LookAndFeelTest, NewComponentsTakeTheCurrentColours) {
  // Keeps a reference to the current look and feel so it can be put back, and stay alive, before
  // the test ends.
  util::Ref<ui::LookAndFeel> original(ui::LookAndFeel::getLookAndFeel());
  util::Ref<DefaultLookAndFeel> dark = make<DefaultLookAndFeel>();
  dark->setColor(ui::LOOK_AND_FEEL_COLOR_BACKGROUND, Color(0.1f, 0.1f, 0.1f, 1.0f));
  dark->setColor(ui::LOOK_AND_FEEL_COLOR_FOREGROUND, Color(0.9f, 0.9f, 0.9f, 1.0f));
  // Made under the original look and feel; its background is checked at the end to show the later
  // switch did not reach it.
  util::Ref<ui::Component> before = make<ui::Component>();
  ui::LookAndFeel::setLookAndFeel(dark.get());
  EXPECT_EQ(ui::LookAndFeel::getLookAndFeel(), dark.get());
  // One reference is the test's own; the other is held while dark is current.
  EXPECT_EQ(dark->getRefCount(), 2);
  util::Ref<ui::Component> after = make<ui::Component>();
  ui::LookAndFeel::setLookAndFeel(original.get());
  // Switching back releases the reference that was held for dark.
  EXPECT_EQ(dark->getRefCount(), 1);
  EXPECT_EQ(after->getBackgroundColor(), Color(0.1f, 0.1f, 0.1f, 1.0f));
  EXPECT_EQ(after->getForegroundColor(), Color(0.9f, 0.9f, 0.9f, 1.0f));
  EXPECT_EQ(before->getBackgroundColor(), Color(0.93f, 0.93f, 0.93f, 1.0f));
}

// Passing null leaves the current look and feel in place and logs the refusal once.
TEST(LookAndFeelTest, ANullLookAndFeelIsRefused) {
  test::LogCapture log;
  ui::LookAndFeel* current = ui::LookAndFeel::getLookAndFeel();
  ui::LookAndFeel::setLookAndFeel(nullptr);
  EXPECT_EQ(ui::LookAndFeel::getLookAndFeel(), current);
  EXPECT_EQ(log.count("LookAndFeel::setLookAndFeel"), 1);
}

}  // namespace
