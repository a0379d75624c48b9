// The meter's view factory: each new document has the "plg" and "tamso" modules and its own
// controller before "interface.xml" from the plug-in's data directory runs, keeps that
// controller alive alone, and opens (empty, with warnings) when the file is missing. Documents
// are made for a peer type this build has no panel for, so no X server is needed.

#include <gtest/gtest.h>

#include <cstring>
#include <lua.hpp>
#include <memory>
#include <string>

#include "meter/viewfactory/ViewFactory.h"
#include "plg/Plugin.h"
#include "tests/plg/script/ScriptedMeter.h"
#include "tests/support/LogCapture.h"
#include "tests/util/TempDir.h"
#include "ui/document/Document.h"
#include "ui/script/ScriptState.h"
#include "ui/toolkit/widgets/Container.h"
#include "util/Ref.h"

namespace test {
namespace {

constexpr ui::NativePeerType kHeadlessPeerType = ui::NATIVE_PEER_TYPE_NSVIEW;

// The meter's delegate, but with `directory` as the plug-in's data directory.
class DirectoryDelegate : public plg::ControllerDelegate {
 public:
  DirectoryDelegate(plg::ControllerDelegate& meter, std::string directory)
      : meter_(meter), directory_(std::move(directory)) {}

  bool getParameterValue(unsigned index, double* value) override {
    return meter_.getParameterValue(index, value);
  }
  bool getPropertyValue(unsigned id, void* data, unsigned* nBytes) override {
    if (id != plg::PROPERTY_DATA_DIRECTORY) {
      return meter_.getPropertyValue(id, data, nBytes);
    }
    unsigned const size = static_cast<unsigned>(directory_.size() + 1);
    if (*nBytes < size) {
      return false;
    }
    std::memcpy(data, directory_.c_str(), size);
    *nBytes = size;
    return true;
  }
  void setParameterValue(unsigned index, double value) override { meter_.setParameterValue(index, value); }
  bool setPropertyValue(unsigned id, const void* data, unsigned nBytes) override {
    return meter_.setPropertyValue(id, data, nBytes);
  }

 private:
  plg::ControllerDelegate& meter_;
  std::string directory_;
};

// A global of a document's state as Lua prints it ("nil" when unset).
std::string global(ui::Document& document, char const* name) {
  lua_State* lua = document.getState()->getLuaState();
  lua_getglobal(lua, name);
  std::string const value = lua_isnil(lua, -1) ? "nil" : lua_tostring(lua, -1);
  lua_pop(lua, 1);
  return value;
}

class ViewFactoryTest : public ::testing::Test {
 protected:
  ViewFactoryTest()
      : factory_(util::Ref<tamso::ViewFactory>::adopt(new tamso::ViewFactory())),
        delegate_(
            util::Ref<DirectoryDelegate>::adopt(new DirectoryDelegate(*meter_.delegate, dir_.root() + "/"))) {
  }

  std::unique_ptr<ui::Document> open() { return factory_->createView(kHeadlessPeerType, delegate_.get()); }
  void writeInterface(std::string const& body) {
    dir_.write("interface.xml", "<aplgui>" + body + "</aplgui>");
  }

  FedMeter meter_;
  TempDir dir_;
  util::Ref<tamso::ViewFactory> factory_;
  util::Ref<DirectoryDelegate> delegate_;
};

TEST_F(ViewFactoryTest, TheDefaultSizeIs640By521) {
  EXPECT_EQ(factory_->getDefaultSize(), ui::Dimension(640, 521));
}

TEST_F(ViewFactoryTest, TheDocumentsScriptsReachTheMeterThroughController) {
  writeInterface(
      "<script>"
      "target = controller:getTargetLevel()\n"
      "controllerType = kova_type(controller)\n"
      "modules = type(plg) .. ',' .. type(tamso)\n"
      "controller:setTargetLevel(-16)\n"
      "</script>");
  LogCapture log;
  std::unique_ptr<ui::Document> document = open();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(log.messages(), std::vector<std::string>());
  EXPECT_EQ(global(*document, "target"), text(-23.0));
  EXPECT_EQ(global(*document, "controllerType"), "tamso::Controller *");
  EXPECT_EQ(global(*document, "modules"), "table,table");
  EXPECT_EQ(meter_.controller->getTargetLevel(), -16.0f);
}

TEST_F(ViewFactoryTest, TheMetersKindsExistBeforeTheFirstElement) {
  writeInterface(
      "<script>"
      "created = document:createComponent('meter', 'level-meter')\n"
      "document:createComponent('plot', 'scatter-plot')\n"
      "createdType = kova_type(created)\n"
      "meterType = kova_type(document:getComponentByName('meter'))\n"
      "plotType = kova_type(document:getComponentByName('plot'))\n"
      "</script>");
  std::unique_ptr<ui::Document> document = open();
  EXPECT_NE(global(*document, "createdType"), "nil");
  EXPECT_EQ(global(*document, "meterType"), "tamso::LevelMeter *");
  EXPECT_EQ(global(*document, "plotType"), "tamso::ScatterPlot *");
}

TEST_F(ViewFactoryTest, TheDocumentAloneKeepsTheController) {
  writeInterface("<script>keep = controller</script>");
  int const references = delegate_->getRefCount();
  std::unique_ptr<ui::Document> document = open();
  // The document's controller holds the delegate once.
  EXPECT_EQ(delegate_->getRefCount(), references + 1);
  document.reset();
  EXPECT_EQ(delegate_->getRefCount(), references);
}

TEST_F(ViewFactoryTest, ReopeningRunsTheScriptsAgainWithFreshGlobals) {
  writeInterface("<script>opened = (opened or 0) + 1\nwho = tostring(controller)</script>");
  std::unique_ptr<ui::Document> first = open();
  ASSERT_TRUE(first->runScript("leftover = 'first'"));
  std::unique_ptr<ui::Document> second = open();
  EXPECT_EQ(global(*first, "opened"), "1");
  EXPECT_EQ(global(*second, "opened"), "1");
  EXPECT_EQ(global(*second, "leftover"), "nil");
  // Each opening has a controller of its own.
  EXPECT_NE(global(*first, "who"), global(*second, "who"));
}

TEST_F(ViewFactoryTest, AMissingInterfaceLeavesAnEmptyDocumentWithWarnings) {
  LogCapture log;
  std::unique_ptr<ui::Document> document = open();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(log.messages(), std::vector<std::string>{"ViewFactory: Failed to read \"" + dir_.root() +
                                                     "/interface.xml\"; the editor stays empty."});
  ASSERT_TRUE(document->runScript("controllerType = kova_type(controller)"));
  EXPECT_EQ(global(*document, "controllerType"), "tamso::Controller *");
}

TEST_F(ViewFactoryTest, AMalformedInterfaceLeavesAnEmptyDocumentWithWarnings) {
  dir_.write("interface.xml", "<aplgui><script>broken = true</script>");
  LogCapture log;
  std::unique_ptr<ui::Document> document = open();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(log.count("XmlReader: failed to parse file"), 1);
  EXPECT_EQ(log.count("ViewFactory: Failed to read"), 1);
  EXPECT_EQ(global(*document, "broken"), "nil");
}

// Without a data directory the factory reads nothing rather than "interface.xml" from the host's
// working directory.
TEST_F(ViewFactoryTest, WithoutADataDirectoryNothingIsRead) {
  LogCapture log;
  std::unique_ptr<ui::Document> document(factory_->createView(kHeadlessPeerType, nullptr));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(log.messages(),
            std::vector<std::string>{"ViewFactory: No data directory; \"interface.xml\" not read."});
  ASSERT_TRUE(document->runScript("controllerType = kova_type(controller)"));
  EXPECT_EQ(global(*document, "controllerType"), "tamso::Controller *");
}

}  // namespace
}  // namespace test
