// A document with a native panel of the platform's peer type (needs the X server).

#include <gtest/gtest.h>

#include <memory>

#include "tests/util/TempDir.h"
#include "ui/document/Document.h"
#include "ui/document/XmlReader.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/windows/Frame.h"

namespace {

// Five top-level elements are read but the content pane gets three children: the label at 0, the
// glue at 1 and the panel at 2. <font/> adds no component, and the inner label belongs to the
// nested panel.
TEST(DocumentGuiTest, TopLevelComponentsGoToTheContentPaneInOrder) {
  test::TempDir dir;
  auto document = std::make_unique<ui::Document>(ui::kPlatformPeerType);
  ui::NativePanel* panel = document->getNativePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(document->getRootContentPane(), nullptr);
  EXPECT_EQ(document->getRootContentPane(), panel->getContentPane());
  std::string const path =
      dir.write("interface.xml",
                "<aplgui><label name='first'/><font/><horizontal-glue/><panel name='second'>"
                "<label name='inner'/></panel></aplgui>");
  ASSERT_TRUE(ui::XmlReader(path.c_str(), document.get()).read());
  ui::Container* content = document->getRootContentPane();
  ASSERT_EQ(content->getComponentCount(), 3u);
  EXPECT_EQ(content->getComponent(0), document->getComponentByName("first"));
  EXPECT_EQ(content->getComponent(2), document->getComponentByName("second"));
  EXPECT_EQ(document->getComponentByName("inner")->getParent(), content->getComponent(2));
}

TEST(DocumentGuiTest, DisposesItsWindowsAndPanelWhenItDies) {
  auto document = std::make_unique<ui::Document>(ui::kPlatformPeerType);
  // The test holds references to the panel and the frame so both outlive document.reset(). It can
  // then see that the document's destructor cleared the frame's native window and the panel's
  // view, which differs from the objects simply being freed.
  util::Ref<ui::NativePanel> const panel(document->getNativePanel());
  util::Ref<ui::Component> const frame(document->createComponent("frame", "frame"));
  ASSERT_NE(dynamic_cast<ui::Frame*>(frame.get()), nullptr);
  ASSERT_NE(dynamic_cast<ui::Frame*>(frame.get())->getNativeWindow(), nullptr);
  ASSERT_TRUE(panel->getNativePeer().view != nullptr);
  document.reset();
  EXPECT_EQ(dynamic_cast<ui::Frame*>(frame.get())->getNativeWindow(), nullptr);
  EXPECT_EQ(panel->getNativePeer().view, nullptr);
}

}  // namespace
