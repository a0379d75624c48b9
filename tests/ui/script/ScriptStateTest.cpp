/*
 * Tests the script state with no module opened: which standard libraries scripts get, that globals
 * survive between runs, and how failures are reported. Each test builds its own ScriptRunner. A
 * failing run must return false, log exactly one warning whose message is the interpreter's error
 * text, and leave the Lua stack empty so the next run starts clean.
 */
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/script/ScriptRunner.h"
#include "tests/util/TempDir.h"
#include "ui/script/ScriptState.h"

namespace {

struct LibraryCase {
  char const* name;
  char const* type;
};

TEST(ScriptStateTest, OpensTheScriptLibrariesOnly) {
  // package and debug would let scripts load native code and reach the registry.
  std::vector<LibraryCase> const cases = {
      {"coroutine", "table"}, {"io", "table"},    {"math", "table"},     {"os", "table"},
      {"string", "table"},    {"table", "table"}, {"print", "function"}, {"pcall", "function"},
      {"package", "nil"},     {"debug", "nil"},   {"require", "nil"},    {"module", "nil"},
  };
  test::ScriptRunner runner;
  ASSERT_TRUE(runner.state().isOpen());
  for (LibraryCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(
        runner.run(std::string("assert(type(") + c.name + ") == '" + c.type + "', type(" + c.name + "))"))
        << runner.message();
  }
}

TEST(ScriptStateTest, GlobalsPersistBetweenRuns) {
  test::ScriptRunner runner;
  ASSERT_TRUE(runner.run("counter = 1"));
  ASSERT_TRUE(runner.run("counter = counter + 1"));
  EXPECT_TRUE(runner.run("assert(counter == 2)")) << runner.message();
  EXPECT_TRUE(runner.messages().empty());
}

struct ErrorCase {
  char const* text;
  char const* message;
};

TEST(ScriptStateTest, ErrorsAreLoggedAsWarningsAndLeaveTheStateUsable) {
  std::vector<ErrorCase> const cases = {
      // The interpreter's own texts, positioned in the chunk named "script".
      {"x = = 1", "script:1: unexpected symbol near '='"},
      {"\nerror('boom')", "script:2: boom"},
      {"local t = nil\nreturn t.field", "script:2: attempt to index local 't' (a nil value)"},
      {"undefinedFunction()", "script:1: attempt to call global 'undefinedFunction' (a nil value)"},
  };
  test::ScriptRunner runner;
  lua_State* lua = runner.state().getLuaState();
  for (ErrorCase const& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh capture inside the loop, so lines() holds only what this case logged.
    test::LogCapture capture;
    EXPECT_FALSE(runner.state().runScript(c.text));
    ASSERT_EQ(capture.lines().size(), 1u);
    // rfind from position 0 is a prefix test: it gives 0 only when the line begins with the
    // warning tag.
    EXPECT_EQ(capture.lines()[0].rfind("- WARNING ", 0), 0u) << capture.lines()[0];
    EXPECT_EQ(capture.messages()[0], c.message);
    EXPECT_EQ(lua_gettop(lua), 0) << "the error text stays on the stack";
    // Running again right after the failure shows the state still accepts scripts.
    EXPECT_TRUE(runner.state().runScript("ok = true"));
  }
}

TEST(ScriptStateTest, NamesChunksAsAsked) {
  test::ScriptRunner runner;
  test::LogCapture capture;
  // A chunk name starting with '=' is used as written, so the position reads timer:1 rather than
  // script:1.
  EXPECT_FALSE(runner.state().runScript("error('tick')", "=timer"));
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"timer:1: tick"});
}

TEST(ScriptStateTest, RunsFiles) {
  test::TempDir dir;
  std::string const good = dir.write("good.lua", "fromFile = 7\n");
  std::string const bad = dir.write("bad.lua", "local a = 1\nerror('in file')\n");
  std::string const missing = dir.path("missing.lua");
  test::ScriptRunner runner;
  test::LogCapture capture;

  EXPECT_TRUE(runner.state().runScriptFromFile(good.c_str()));
  EXPECT_TRUE(runner.state().runScript("assert(fromFile == 7)"));
  EXPECT_TRUE(capture.messages().empty());

  EXPECT_FALSE(runner.state().runScriptFromFile(bad.c_str()));
  EXPECT_FALSE(runner.state().runScriptFromFile(missing.c_str()));
  std::vector<std::string> const messages = capture.messages();
  ASSERT_EQ(messages.size(), 2u);
  // A file's errors are positioned by its path as chunk name; the error call is on the file's
  // second line.
  EXPECT_EQ(messages[0], bad + ":2: in file");
  // Only the prefix is compared; what follows the path is not pinned down.
  EXPECT_EQ(messages[1].rfind("cannot open " + missing, 0), 0u) << messages[1];
  EXPECT_EQ(lua_gettop(runner.state().getLuaState()), 0);
}

TEST(ScriptStateTest, RefusesNullTextsQuietly) {
  test::ScriptRunner runner;
  test::LogCapture capture;
  // Null text or path returns false without logging anything, unlike a failing script.
  EXPECT_FALSE(runner.state().runScript(nullptr));
  EXPECT_FALSE(runner.state().runScriptFromFile(nullptr));
  EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
