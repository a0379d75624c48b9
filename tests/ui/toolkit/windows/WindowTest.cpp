// A window's children live in its content pane: adding to the window adds there.

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/windows/Window.h"

namespace {

using test::make;
using test::makeNamed;

TEST(WindowTest, AddsToTheContentPaneAtTheGivenIndex) {
  util::Ref<ui::Window> window = make<ui::Window>();
  ui::Container* content = window->getContentPane();
  ASSERT_NE(content, nullptr);
  content->setLayout(nullptr);
  util::Ref<ui::Component> first = makeNamed("first");
  util::Ref<ui::Component> middle = makeNamed("middle");
  util::Ref<ui::Component> last = makeNamed("last");
  window->add(first.get());
  window->add(last.get());
  window->add(middle.get(), 1u);
  ASSERT_EQ(content->getComponentCount(), 3u);
  EXPECT_EQ(content->getComponent(0), first.get());
  EXPECT_EQ(content->getComponent(1), middle.get());
  EXPECT_EQ(content->getComponent(2), last.get());
  EXPECT_EQ(window->getComponentCount(), 1u);

  test::LogCapture log;
  util::Ref<ui::Component> stray = makeNamed("stray");
  window->add(stray.get(), 4u);
  EXPECT_EQ(stray->getParent(), nullptr);
  EXPECT_EQ(log.count("out of range"), 1);
}

}  // namespace
