// The "util" module as scripts use it. Each case is a script that checks its own results;
// run under AddressSanitizer, it also checks that returned strings are freed the way they
// were allocated and that every owned object dies once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/script/ScriptRunner.h"
#include "tests/util/TempDir.h"
#include "ui/script/ScriptModules.h"

namespace {

// One parameter of the suite: name becomes the test's suffix and selects the expected log, text is
// the whole script run in a fresh state.
struct ScriptCase {
  char const* name;
  char const* text;
};

// Each script asserts its own results, so a failed assert makes run() return false with the
// assertion as its one message. Only the log case should write anything: its WARNING line meets
// the reporting level and its INFO line does not.
std::vector<ScriptCase> const cases = {
    {"strings",
     "assert(util.trim('  a b \\t') == 'a b')\n"
     "assert(util.replace('a--b-c', '-', '+') == 'a+b+c')\n"
     "assert(util.replace('abcd', 1, 2, 'XY') == 'aXYd')\n"
     "assert(util.insert('ac', 1, 'b') == 'abc')\n"
     "assert(util.get_line_ending('a\\r\\nb') == '\\r\\n')\n"
     "assert(util.get_line_ending('ab') == '\\n')\n"
     "assert(util.is_empty('') and not util.is_empty('x'))"},
    {"tokenizer",
     "local t = util.Tokenizer('a,,b', true)\n"
     "assert(t:next(',') == 'a')\nassert(t:next(',') == 'b')\nassert(t:next(',') == nil)"},
    {"property list",
     "local p = util.PropertyList()\n"
     "p:setIntProperty('count', 3)\np:setStringProperty('name', 'first')\n"
     "p:setStringProperty('name', 'second', 1)\np:setBooleanProperty('on', true)\n"
     "assert(p:getInt('count') == 3)\nassert(p:getString('name', nil, 1) == 'second')\n"
     "assert(p:getString('missing') == nil)\nassert(p:getString('missing', 'fallback') == 'fallback')\n"
     "assert(p:getBool('on') == true)\nassert(p:getReal('count') == 3)"},
    {"values",
     "assert(util.CString('abc'):getLength() == 3)\n"
     "assert(util.CString('abc') == util.CString('abc'))\nassert(util.CString('a') < util.CString('b'))\n"
     "local g = util.Guid(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)\n"
     "assert(g == util.Guid(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11))\nassert(g:getData2() == 2)\n"
     "assert(not (g == util.Guid()))"},
    {"index map",
     "local m = util.IndexMap(2)\n"
     "assert(m:reserveIndex() == 0)\nassert(m:reserveIndex() == 1)\nassert(m:isFull())\n"
     "assert(m:reserveIndex() == util.IndexMap_INVALID_INDEX)\n"
     "m:releaseIndex(0)\nassert(m:reserveIndex() == 0)"},
    {"clock and system",
     "local s = util.Stopwatch()\ns:mark()\nassert(s:getTimeSinceMark() >= 0)\n"
     "assert(util.get_time() > 0)\nassert(util.System.isMac() == false)\n"
     "assert(util.System_isWindows() == false)"},
    {"paths",
     "assert(util.get_file_part('/a/b.txt') == 'b.txt')\nassert(util.get_file_part('/a/') == nil)\n"
     "assert(util.get_path_part('/a/b.txt') == '/a/')\nassert(util.is_path_relative('a/b'))\n"
     "assert(not util.is_path_relative('/a'))"},
    {"log",
     "assert(util.Log.getReportingLevel() == util.LOG_LEVEL_WARNING)\n"
     "util.Log.log(util.LOG_LEVEL_WARNING, 'from a script')\n"
     "util.Log_log(util.LOG_LEVEL_INFO, 'not written')"},
};

class UtilModuleTest : public ::testing::TestWithParam<ScriptCase> {};

// Each case gets a new runner and opens util itself, so no globals or objects carry over between
// cases.
TEST_P(UtilModuleTest, RunsAsScriptsExpect) {
  test::ScriptRunner runner;
  ASSERT_TRUE(ui::openUtilModule(runner.state()));
  EXPECT_TRUE(runner.run(GetParam().text)) << runner.message();
  // The log case is picked out by its name. Every other case must leave the log empty, so a script
  // that logs unexpectedly fails here even though it ran.
  std::vector<std::string> const expected = std::string(GetParam().name) == "log"
                                                ? std::vector<std::string>{"from a script"}
                                                : std::vector<std::string>{};
  EXPECT_EQ(runner.messages(), expected);
}

// Test names may hold only letters, digits and underscores, so spaces become underscores: "index
// map" runs as Cases/UtilModuleTest.RunsAsScriptsExpect/index_map.
INSTANTIATE_TEST_SUITE_P(Cases, UtilModuleTest, ::testing::ValuesIn(cases),
                         [](::testing::TestParamInfo<ScriptCase> const& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             c = c == ' ' ? '_' : c;
                           }
                           return name;
                         });

TEST(UtilModuleFilesTest, WritesAndReadsFilesAndPropertyLists) {
  test::TempDir dir;
  std::string const properties = dir.write("list.txt", "width 640\nlabels one two\n");
  std::string const data = dir.path("data.bin");
  test::ScriptRunner runner;
  ASSERT_TRUE(ui::openUtilModule(runner.state()));
  // The temporary paths are set as globals by splicing them into single-quoted literals, which
  // relies on them holding no quote or backslash.
  ASSERT_TRUE(runner.run("propertiesPath, dataPath = '" + properties + "', '" + data + "'"));
  // writeString returns 6 for the five characters of 'hello', and getPosition agrees. The reader
  // then gets nil at the end of the data, and after seeking to offset 1 it reads 'ello'. Dropping
  // the writer and collecting before the reader opens closes the file, so the bytes are there to
  // read.
  EXPECT_TRUE(
      runner.run("local p = util.PropertyReader.parse(propertiesPath)\n"
                 "assert(p:getInt('width') == 640)\nassert(p:getString('labels', nil, 1) == 'two')\n"
                 "local w = util.FileWriter.open(dataPath, util.Endianness_Little)\n"
                 "assert(w:writeString('hello') == 6)\nassert(w:getPosition() == 6)\n"
                 "w = nil\ncollectgarbage()\n"  // closes the file
                 "local r = util.FileReader.open(dataPath, util.Endianness_Big)\n"
                 "assert(r:readString() == 'hello')\nassert(r:readString() == nil)\n"
                 "assert(r:seek(1, util.FileBase_SeekOrigin_Beginning))\nassert(r:readString() == 'ello')\n"
                 "assert(util.FileReader.open(dataPath .. '.missing', util.Endianness_Big) == nil)"))
      << runner.message();
}

TEST(UtilModuleFilesTest, ModulesAreAbsentUntilOpened) {
  // A state that opened no module has no util table.
  test::ScriptRunner runner;
  // kova_type is checked along with util because it too is only defined once a module is opened.
  EXPECT_TRUE(runner.run("assert(util == nil and kova_type == nil)")) << runner.message();
}

}  // namespace
