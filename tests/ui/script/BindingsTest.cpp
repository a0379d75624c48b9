// The object model scripts see, probed through the "util" module and the test-only "probe"
// module (Probe.i), which shares the util module's class records.

#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/script/Probe.h"
#include "tests/ui/script/ScriptRunner.h"
#include "ui/script/ScriptModules.h"
#include "util/Tokenizer.h"

extern "C" int luaopen_probe(lua_State* state);

namespace {

class BindingsTest : public ::testing::Test {
 protected:
  BindingsTest() : runner_(std::make_unique<test::ScriptRunner>()) {
    EXPECT_TRUE(ui::openUtilModule(runner_->state()));
    lua_State* lua = runner_->state().getLuaState();
    lua_pushcfunction(lua, luaopen_probe);
    EXPECT_EQ(lua_pcall(lua, 0, 0, 0), 0);
  }
  ~BindingsTest() override { probe::dropKept(); }

  bool run(std::string const& text) { return runner_->run(text); }
  std::string message() const { return runner_->message(); }
  void closeState() { runner_.reset(); }

  std::unique_ptr<test::ScriptRunner> runner_;
};

TEST_F(BindingsTest, AnExceptionUnderACallBecomesAScriptError) {
  EXPECT_FALSE(run("probe.throwError('disk on fire')"));
  EXPECT_EQ(message(), "script:1: Error in probe::throwError(char const *): disk on fire");
  EXPECT_FALSE(run("\nprobe.throwUnknown()"));
  EXPECT_EQ(message(), "script:2: Error in probe::throwUnknown(): unknown exception");
  // A script may catch it like any error, and the state goes on.
  EXPECT_TRUE(
      run("local ok, e = pcall(probe.throwError, 'x')\n"
          "assert(not ok and e:find('x', 1, true))"))
      << message();
  EXPECT_EQ(lua_gettop(runner_->state().getLuaState()), 0);
}

TEST_F(BindingsTest, KovaTypeNamesValues) {
  struct Case {
    char const* value;
    char const* type;
  };
  std::vector<Case> const cases = {
      {"util.Tokenizer('a')", "util::Tokenizer *"},
      {"util.PropertyList()", "util::PropertyList *"},
      {"probe.Counted()", "probe::Counted *"},
      {"io.stdout", "userdata (unknown type)"},  // a userdata of the io library
      {"1.5", "number"},
      {"'text'", "string"},
      {"nil", "nil"},
      {"true", "boolean"},
      {"{}", "table"},
      {"print", "function"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_TRUE(run(std::string("local t = kova_type(") + c.value + ")\nassert(t == '" + c.type + "', t)"))
        << message();
  }
}

TEST_F(BindingsTest, KovaEqualsComparesAddresses) {
  probe::Counted* counted = new probe::Counted;
  probe::keep(counted);
  util::release(counted);
  EXPECT_TRUE(
      run("local a, b = probe.getKept(), probe.getKept()\n"
          "assert(not rawequal(a, b), 'two wrappers')\n"
          "assert(kova_equals(a, b) == true)\n"
          "assert(kova_equals(a, probe.Counted()) == false)\n"
          "assert(select('#', kova_equals(a, 1)) == 0)\n"
          "assert(select('#', kova_equals('x', 'x')) == 0)"))
      << message();
}

TEST_F(BindingsTest, NoNameScriptsCanReachStartsWithSwig) {
  // Walks every table reachable from the globals, the class tables with their metatables and
  // wrapped objects (whose metatables are sealed), keys and string values alike.
  EXPECT_TRUE(run(R"(
    local objects = { util.Tokenizer('a'), util.PropertyList(), util.Guid(), util.IndexMap(1),
                      util.CString('c'), util.Stopwatch(), probe.Counted(), probe.Plain() }
    local seen, found = {}, {}
    local function check(name)
      if type(name) == 'string' and name:lower():sub(1, 4) == 'swig' then found[#found + 1] = name end
    end
    local function walk(value)
      if (type(value) ~= 'table' and type(value) ~= 'userdata') or seen[value] then return end
      seen[value] = true
      walk(getmetatable(value))
      if type(value) == 'table' then
        for k, v in pairs(value) do check(k); check(v); walk(k); walk(v) end
      end
    end
    walk(_G)
    for _, object in ipairs(objects) do walk(object) end
    assert(seen[util.Tokenizer] and seen[getmetatable(util.Tokenizer)], 'the walk reached the class tables')
    assert(#found == 0, table.concat(found, ', '))
    assert(kova_type ~= nil and kova_equals ~= nil)
  )")) << message();
}

TEST_F(BindingsTest, UserdataFromElsewhereIsNeverReadAsAWrappedObject) {
  // File handles of the io library and newproxy() blocks are userdata the bindings did not
  // make: they must be told apart before anything is read from them.
  struct Case {
    char const* text;
    char const* message;
  };
  std::vector<Case> const refused = {
      {"probe.keep(newproxy(true))",
       "script:1: Error in probe::keep (arg 1), expected 'probe::Counted *' got 'userdata (unknown type)'"},
      {"util.Tokenizer('a').next(io.stderr, ',')",
       "script:1: Error in util::Tokenizer::next (arg 1), expected 'util::Tokenizer *' got 'userdata "
       "(unknown type)'"},
      {"util.Tokenizer('a').__disown(io.stdout)",
       "script:1: Error in __disown (arg 1), expected a wrapped object got 'userdata (unknown type)'"},
      {"util.Tokenizer('a').__disown()",
       "script:1: Error in __disown (arg 1), expected a wrapped object got 'no value'"},
  };
  for (Case const& c : refused) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(run(c.text));
    EXPECT_EQ(message(), c.message);
  }
  EXPECT_TRUE(
      run("assert(kova_type(newproxy()) == 'userdata (unknown type)')\n"
          "assert(kova_equals(io.stdout, io.stdout) == true)\n"
          "assert(kova_equals(io.stdout, io.stderr) == false)\n"
          "assert(kova_equals(io.stdout, util.Tokenizer('a')) == false)\n"
          "assert(getmetatable(util.Tokenizer('a')) == false, 'class metatables are sealed')"))
      << message();
}

TEST_F(BindingsTest, ReadOnlyModuleVariablesAreImmutable) {
  EXPECT_TRUE(
      run("assert(util.IndexMap_INVALID_INDEX == 4294967295)\n"
          "assert(util.IndexMap.INVALID_INDEX == 4294967295)"))
      << message();
  for (char const* assignment : {"util.IndexMap_INVALID_INDEX = 1", "util.IndexMap.INVALID_INDEX = 1"}) {
    SCOPED_TRACE(assignment);
    EXPECT_FALSE(run(assignment));
    EXPECT_NE(message().find("This variable is immutable"), std::string::npos) << message();
  }
  EXPECT_TRUE(
      run("assert(util.IndexMap_INVALID_INDEX == 4294967295)\n"
          "util.scriptField = 3\nassert(util.scriptField == 3)"))
      << message();
}

TEST_F(BindingsTest, RefusesArgumentsWithTheBindingsTexts) {
  struct Case {
    char const* text;
    char const* message;
  };
  std::vector<Case> const cases = {
      // The object counts as the first argument. SWIG names the operation by its qualified name
      // in count and kind checks, and by its wrapper name when a wrapped object has the wrong class.
      {"util.Tokenizer('a,b'):next()", "script:1: Error in util::Tokenizer::next expected 2..2 args, got 1"},
      {"util.Tokenizer('a').next(5, ',')",
       "script:1: Error in util::Tokenizer::next (arg 1), expected 'util::Tokenizer *' got 'number'"},
      {"util.Tokenizer('a').next(util.Guid(), ',')",
       "script:1: Error in Tokenizer_next (arg 1), expected 'util::Tokenizer *' got 'util::Guid *'"},
      {"util.Tokenizer('a'):next({})",
       "script:1: Error in util::Tokenizer::next (arg 2), expected 'char const *' got 'table'"},
      // A number is no raw address: where an object is expected it is refused.
      {"probe.keep(42)", "script:1: Error in probe::keep (arg 1), expected 'probe::Counted *' got 'number'"},
      {"probe.keep(io.stdout)",
       "script:1: Error in probe::keep (arg 1), expected 'probe::Counted *' got 'userdata (unknown type)'"},
      {"probe.keep(probe.Plain())",
       "script:1: Error in keep (arg 1), expected 'probe::Counted *' got 'probe::Plain *'"},
      // Constructors run behind the class table's __call; the position is still the script's.
      {"util.IndexMap(-1)", "script:1: number must not be negative"},
      {"\nutil.IndexMap('x')",
       "script:2: Error in util::IndexMap::IndexMap (arg 1), expected 'unsigned int' got 'string'"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(run(c.text));
    EXPECT_EQ(message(), c.message);
  }
  EXPECT_FALSE(run("util.replace('abc')"));
  std::string const overload = message();
  EXPECT_EQ(overload.rfind("script:1: Wrong arguments for overloaded function 'replace'\n", 0), 0u)
      << overload;
  EXPECT_NE(overload.find("\n    util::replace(char const *,int,int,char const *)"), std::string::npos)
      << overload;
  EXPECT_EQ(probe::getKept(), nullptr);
}

TEST_F(BindingsTest, CollectionDestroysOwnedObjectsOnly) {
  EXPECT_TRUE(
      run("local a, b = probe.Plain(), probe.Plain()\n"
          "assert(probe.Plain.getAlive() == 2)\n"
          "a, b = nil, nil\ncollectgarbage()\n"
          "assert(probe.Plain.getAlive() == 0)"))
      << message();
  // Disowned and handed over: the program's holder decides its life.
  EXPECT_TRUE(
      run("local p = probe.Plain()\np:__disown()\nprobe.adoptPlain(p)\n"
          "p = nil\ncollectgarbage()\n"
          "assert(probe.Plain.getAlive() == 1)"))
      << message();
  probe::dropAdopted();
  EXPECT_EQ(probe::Plain::getAlive(), 0);
}

TEST_F(BindingsTest, CollectingACountedObjectReleasesTheScriptsReference) {
  // The script owns its one reference and never disowns: program code retained the object,
  // so collection must leave it alive for that holder.
  EXPECT_TRUE(
      run("local c = probe.Counted()\nprobe.keep(c)\n"
          "assert(probe.getKeptRefCount() == 2)\n"
          "c = nil\ncollectgarbage()\n"
          "assert(probe.Counted.getAlive() == 1)\n"
          "assert(probe.getKeptRefCount() == 1)"))
      << message();
  // A returned object the script got no reference for: its wrapper holds one until collected.
  EXPECT_TRUE(
      run("local k = probe.getKept()\nassert(probe.getKeptRefCount() == 2)\n"
          "k = nil\ncollectgarbage()\n"
          "assert(probe.getKeptRefCount() == 1)"))
      << message();
  probe::dropKept();
  EXPECT_EQ(probe::Counted::getAlive(), 0);
}

TEST_F(BindingsTest, AWrapperOutlivesTheHolderOfWhatAGetterReturned) {
  probe::keep(util::Ref<probe::Counted>::adopt(new probe::Counted()).get());
  ASSERT_TRUE(run("held = probe.getKept()")) << message();
  probe::dropKept();
  EXPECT_EQ(probe::Counted::getAlive(), 1);
  EXPECT_TRUE(run("assert(kova_type(held) == 'probe::Counted *')\nheld = nil\ncollectgarbage()")) << message();
  EXPECT_EQ(probe::Counted::getAlive(), 0);
}

TEST_F(BindingsTest, ClosingTheStateDestroysWhatTheScriptOwns) {
  ASSERT_TRUE(run("kept = { probe.Plain(), probe.Counted() }"));
  EXPECT_EQ(probe::Plain::getAlive(), 1);
  EXPECT_EQ(probe::Counted::getAlive(), 1);
  closeState();
  EXPECT_EQ(probe::Plain::getAlive(), 0);
  EXPECT_EQ(probe::Counted::getAlive(), 0);
}

TEST_F(BindingsTest, BindsProgramObjectsAsGlobalsByScriptTypeName) {
  util::Tokenizer tokenizer("left|right");
  EXPECT_TRUE(ui::bindGlobalObject(runner_->state(), "tokens", "_p_util__Tokenizer", &tokenizer));
  EXPECT_TRUE(
      run("assert(kova_type(tokens) == 'util::Tokenizer *')\n"
          "assert(tokens:next('|') == 'left')"))
      << message();
  EXPECT_FALSE(ui::bindGlobalObject(runner_->state(), "nothing", "_p_util__Nothing", &tokenizer));
  EXPECT_TRUE(run("assert(nothing == nil)"));
  // Not owned by the script: collection and closing leave it to its owner.
  ASSERT_TRUE(run("tokens = nil\ncollectgarbage()"));
  closeState();
  char* rest = tokenizer.next("|");
  EXPECT_STREQ(rest, "right");
}

}  // namespace
