// A document whose script state cannot be created: it keeps its panel, and every script
// operation answers false or null without a word, except bindGlobal, which says "Document:
// No state." at debug level.
//
// The interpreter refuses for real (tests/support/LuaStateRefusal.h).

#include <gtest/gtest.h>

#include <functional>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/LuaStateRefusal.h"
#include "tests/util/TempDir.h"
#include "ui/core/Event.h"
#include "ui/document/Document.h"

namespace {

// A document made while states are refused.
std::unique_ptr<ui::Document> makeStatelessDocument() {
  test::refuseLuaStates(true);
  auto document = std::make_unique<ui::Document>(ui::kPlatformPeerType);
  test::refuseLuaStates(false);
  return document;
}

TEST(DocumentNoStateTest, LibraryStatesWorkWhenNotRefused) {
  // The forwarding half of the stand-in: without it the tests below would prove nothing.
  ui::Document document(ui::kPlatformPeerType);
  ASSERT_NE(document.getState(), nullptr);
  EXPECT_TRUE(document.runScript("x = 1"));
}

TEST(DocumentNoStateTest, KeepsItsPanelButHasNoStateAndNoKinds) {
  auto document = makeStatelessDocument();
  EXPECT_EQ(document->getState(), nullptr);
  EXPECT_NE(document->getNativePanel(), nullptr);
  test::LogCapture log;
  EXPECT_EQ(document->createComponent("b", "button"), nullptr);
  EXPECT_EQ(log.count("Document: failed to create component of unknown type 'button'."), 1);
}

struct Operation {
  char const* name;
  // True when the operation answered false or null.
  std::function<bool(ui::Document&, std::string const& scriptPath)> refuses;
};

TEST(DocumentNoStateTest, ScriptOperationsAnswerFalseOrNullQuietly) {
  std::vector<Operation> const operations = {
      {"runScript", [](ui::Document& d, std::string const&) { return !d.runScript("x = 1"); }},
      {"runScriptFromFile",
       [](ui::Document& d, std::string const& path) { return !d.runScriptFromFile(path.c_str()); }},
      {"createAction",
       [](ui::Document& d, std::string const&) { return d.createAction("onAction") == nullptr; }},
      {"createFocusListener",
       [](ui::Document& d, std::string const&) {
         return d.createFocusListener("onFocus", ui::FOCUS_EVENT_TYPE_GAINED) == nullptr;
       }},
      {"createMouseListener",
       [](ui::Document& d, std::string const&) {
         return d.createMouseListener("onPress", ui::MOUSE_EVENT_TYPE_PRESSED) == nullptr;
       }},
      {"createMouseMotionListener",
       [](ui::Document& d, std::string const&) {
         return d.createMouseMotionListener("onMove", ui::MOUSE_EVENT_TYPE_MOVED) == nullptr;
       }},
      {"createTimer", [](ui::Document& d,
                         std::string const&) { return d.createTimer("x = 1", 0.01, 0.01, true) == nullptr; }},
  };
  test::TempDir dir;
  std::string const path = dir.write("script.lua", "x = 1\n");
  auto document = makeStatelessDocument();
  for (Operation const& operation : operations) {
    SCOPED_TRACE(operation.name);
    test::LogCapture log(util::LOG_LEVEL_DEBUG4);
    EXPECT_TRUE(operation.refuses(*document, path));
    EXPECT_TRUE(log.messages().empty());
  }
}

TEST(DocumentNoStateTest, BindGlobalSaysNoStateAtDebugLevel) {
  auto document = makeStatelessDocument();
  {
    test::LogCapture log(util::LOG_LEVEL_DEBUG);
    EXPECT_FALSE(document->bindGlobal("again", "_p_ui__Document", document.get()));
    std::vector<std::string> const lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("- DEBUG ", 0), 0u) << lines[0];
    EXPECT_EQ(log.messages()[0], "Document: No state.");
  }
  // Below debug level the refusal is silent.
  test::LogCapture log(util::LOG_LEVEL_INFO);
  EXPECT_FALSE(document->bindGlobal("again", "_p_ui__Document", document.get()));
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
