// What scripts may pass where a binding expects an object or a number: values that once
// crashed or hit undefined behaviour (found by ui_script_bindings_fuzz) are refused with a
// script error naming the argument, and the state stays usable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/script/ScriptRunner.h"
#include "ui/script/ScriptModules.h"

namespace {

struct Refusal {
  char const* label;
  char const* text;
  char const* message;
};

TEST(ScriptArgumentsTest, RefusesWhatTheParameterCannotHold) {
  std::vector<Refusal> const cases = {
      // A reference parameter took any userdata and read SWIG's header out of a FILE.
      {"file handle for a reference", "util.CString('a'):__eq(io.stdout)",
       "script:1: Error in CString___eq (arg 2), expected 'util::CString *' got 'userdata (unknown type)'"},
      // Enumerations and integers were cast from any number.
      {"enumeration beyond int", "util.Log.log(2^31, 'x')",
       "script:1: Error in Log_log (arg 1), number out of range for 'util::LogLevel'"},
      {"not a number for an enumeration", "util.Log.log(0/0, 'x')",
       "script:1: Error in Log_log (arg 1), number out of range for 'util::LogLevel'"},
      {"integer beyond unsigned", "util.IndexMap(2^32)",
       "script:1: Error in new_IndexMap (arg 1), number out of range for 'unsigned int'"},
      {"infinity for an integer", "util.IndexMap(4):releaseIndex(1/0)",
       "script:1: Error in IndexMap_releaseIndex (arg 2), number out of range for 'unsigned int'"},
      {"negative for unsigned, as before", "util.IndexMap(-1)", "script:1: number must not be negative"},
      // A method called with nil for its object ran on a null pointer.
      {"nil object", "local c = util.CString('a') c.getLength(nil)",
       "script:1: Error in CString_getLength (arg 1), expected 'util::CString const *' got 'nil'"},
  };
  for (Refusal const& c : cases) {
    SCOPED_TRACE(c.label);
    test::ScriptRunner runner;
    ASSERT_TRUE(ui::openUtilModule(runner.state()));
    EXPECT_FALSE(runner.run(c.text));
    EXPECT_EQ(runner.message(), c.message);
    EXPECT_TRUE(runner.run("assert(util.CString('b'):getLength() == 1)")) << runner.message();
  }
}

TEST(ScriptArgumentsTest, NumbersInRangeStillPass) {
  test::ScriptRunner runner;
  ASSERT_TRUE(ui::openUtilModule(runner.state()));
  EXPECT_TRUE(
      runner.run("util.Log.log(util.LOG_LEVEL_DEBUG4, 'quiet')\n"
                 "local map = util.IndexMap(2.9)\n"
                 "assert(map:reserveIndex() == 0 and map:reserveIndex() == 1)\n"
                 "map:releaseIndex(0.5)\n"
                 "assert(map:reserveIndex() == 0)"))
      << runner.message();
}

}  // namespace
