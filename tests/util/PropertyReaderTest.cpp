#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/util/TempDir.h"
#include "util/Log.h"
#include "util/PropertyReader.h"

namespace {

class PropertyReaderTest : public ::testing::Test {
 protected:
  std::unique_ptr<util::PropertyList> parse(const std::string& text) {
    return std::unique_ptr<util::PropertyList>(
        util::PropertyReader::parse(dir_.write("props", text).c_str()));
  }

  test::TempDir dir_;
  test::LogCapture log_;
};

TEST_F(PropertyReaderTest, ReadsNamesAndValuesWithAnyLineEnding) {
  for (const char* ending : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(ending));
    const std::string e = ending;
    auto list =
        parse("width 10 20" + e + e + "   " + e + "\tname_2\tx  y" + e + "flag TRUE" + e + "ratio 0.25");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getInt("width", -1, 1), 20);
    EXPECT_EQ(list->getInt("width", -1, 2), -1);
    EXPECT_STREQ(list->getString("name_2", nullptr, 1), "y");
    EXPECT_TRUE(list->getBool("flag"));
    EXPECT_FLOAT_EQ(list->getReal("ratio"), 0.25f);
    EXPECT_EQ(list->getString("missing"), nullptr);
  }
  EXPECT_TRUE(log_.messages().empty());
}

TEST_F(PropertyReaderTest, LaterLineOverwritesFromIndexZero) {
  auto list = parse("size 1 2 3\nsize 9\n");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getInt("size", -1, 0), 9);
  EXPECT_EQ(list->getInt("size", -1, 1), 2);
}

TEST_F(PropertyReaderTest, BadNameRefusesTheWholeFile) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ok 1\n2width 3\n", "\"2width\" at line 2"},
      {"ok 1\n\n_x 3\n", "\"_x\" at line 3"},
      {"na-me 1\n", "\"na-me\" at line 1"},
      {"# comment\n", "\"#\" at line 1"},
      {"caf\xc3\xa9 1\n", "\"caf\xc3\xa9\" at line 1"},
  };
  for (const auto& [text, where] : cases) {
    SCOPED_TRACE(text);
    log_.clear();
    EXPECT_EQ(parse(text), nullptr);
    ASSERT_EQ(log_.messages().size(), 1u);
    EXPECT_EQ(log_.messages()[0], "PropertyReader::parse: invalid property name " + where + ".");
  }
}

TEST_F(PropertyReaderTest, UnreadableFilesGiveNullAndAWarning) {
  const std::string missing = dir_.path("missing");
  EXPECT_EQ(util::PropertyReader::parse(missing.c_str()), nullptr);
  EXPECT_EQ(util::PropertyReader::parse(dir_.root().c_str()), nullptr);
  ASSERT_EQ(log_.messages().size(), 2u);
  EXPECT_EQ(log_.messages()[0], "PropertyReader::parse: failed to open file \"" + missing + "\".");
  EXPECT_EQ(log_.messages()[1], "PropertyReader::parse: failed to read file \"" + dir_.root() + "\".");
}

// Scripts pass nil for a path (found by ui_script_bindings_fuzz).
TEST_F(PropertyReaderTest, NullPathGivesNullAndAWarning) {
  EXPECT_EQ(util::PropertyReader::parse(nullptr), nullptr);
  EXPECT_EQ(log_.messages(), std::vector<std::string>{"PropertyReader::parse: no path given."});
}

TEST_F(PropertyReaderTest, TextStopsAtANulByte) {
  auto list = parse(std::string("a 1\nb 2\0\nbad-name 3\n", 20));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getInt("b"), 2);
}

TEST(PropertyList, BooleanReading) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"TRUE", true}, {"true", true}, {"False", false}, {"2", true},
      {"0", false},   {"yes", false}, {"-1", true},     {"99999999999", true}};
  util::PropertyList list;
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    list.setStringProperty("b", text);
    EXPECT_EQ(list.getBool("b", !value), value);
  }
}

TEST_F(PropertyReaderTest, ListWritesAppendReplaceAndRefuseGaps) {
  util::PropertyList list;
  list.setIntProperty("n", 5);
  list.setIntProperty("n", 6, 1);
  list.setIntProperty("n", 7, 0);
  list.setIntProperty("n", 8, 5);
  EXPECT_EQ(log_.messages(),
            std::vector<std::string>{"PropertyList: index 5 of \"n\" is beyond its 2 values."});
  EXPECT_EQ(list.getInt("n", -1, 0), 7);
  EXPECT_EQ(list.getInt("n", -1, 1), 6);
  EXPECT_EQ(list.getInt("n", -1, 2), -1);

  list.setBooleanProperty("b", true);
  EXPECT_STREQ(list.getString("b"), "true");
  list.setProperty("r", 1.5f);
  EXPECT_STREQ(list.getString("r"), "1.500000");

  const util::real reals[] = {0.5f, -2.0f};
  list.setProperty("reals", reals, 2);
  EXPECT_FLOAT_EQ(list.getReal("reals", 0.0f, 1), -2.0f);
  const bool bools[] = {false, true};
  list.setBooleanVectorProperty("bools", bools, 2);
  EXPECT_TRUE(list.getBool("bools", false, 1));
  const int ints[] = {3, 4, 5};
  list.setIntVectorProperty("ints", ints, 3);
  EXPECT_EQ(list.getInt("ints", 0, 2), 5);
  const char* const strings[] = {"x", "y"};
  list.setStringVectorProperty("strings", strings, 2);
  EXPECT_STREQ(list.getString("strings", nullptr, 1), "y");
  EXPECT_EQ(list.getInt("strings", 42), 0);
}

}  // namespace
