// Document windows with native windows (needs the X server): the window embeds its
// document's panel in place of its own, and lets it go before the document dies.

#include <gtest/gtest.h>

#include "tests/ui/support/ComponentTrees.h"
#include "ui/document/DocumentWindowT.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/windows/Frame.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/Window.h"

namespace {

template <typename T>
void checkEmbedsItsDocumentPanel() {
  auto window = test::make<ui::DocumentWindowT<T>>();
  ASSERT_NE(window->getNativeWindow(), nullptr);
  ui::NativePanel* panel = window->getDocument()->getNativePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(window->getPanel(), panel);
  EXPECT_EQ(window->getComponentCount(), 1u);
  EXPECT_EQ(window->getComponent(0), panel);
  // The native window sized the embedded view to its content area.
  EXPECT_GT(panel->getNativeBounds().getWidth(), 0.0);
  EXPECT_EQ(window->getContentPane(), window->getDocument()->getRootContentPane());
  util::Ref<ui::NativePanel> const held(panel);
  window.reset();
  // Taken out of the window and disposed: no view is left behind.
  EXPECT_EQ(held->getNativePeer().view, nullptr);
}

TEST(DocumentWindowGuiTest, WindowEmbedsItsDocumentPanel) {
  checkEmbedsItsDocumentPanel<ui::Window>();
}

TEST(DocumentWindowGuiTest, FrameEmbedsItsDocumentPanel) {
  checkEmbedsItsDocumentPanel<ui::Frame>();
}

TEST(DocumentWindowGuiTest, DialogEmbedsItsDocumentPanel) {
  checkEmbedsItsDocumentPanel<ui::Dialog>();
}

}  // namespace
