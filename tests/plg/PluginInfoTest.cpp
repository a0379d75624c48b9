#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plg/PluginInfo.h"

namespace plg {
namespace {

TEST(Version, FormatsItsNumbers) {
  EXPECT_STREQ(Version().toString(), "0.0.0");
  EXPECT_STREQ(Version(3).toString(), "3.0.0");
  EXPECT_STREQ(Version(3, 2).toString(), "3.2.0");
  EXPECT_STREQ(Version(1, 4, 6).toString(), "1.4.6");
  EXPECT_STREQ(Version(-1, 22, 333).toString(), "-1.22.333");
  Version version;
  version.set(10, 20, 30);
  EXPECT_EQ(version.major, 10);
  EXPECT_EQ(version.minor, 20);
  EXPECT_EQ(version.build, 30);
  EXPECT_STREQ(version.toString(), "10.20.30");
}

TEST(PluginInfo, DefaultsDescribeAnUnnamedPlugin) {
  const PluginInfo info;
  EXPECT_STREQ(info.name, "My Plugin");
  EXPECT_STREQ(info.vendor, "My Company");
  EXPECT_STREQ(info.email, "");
  EXPECT_STREQ(info.url, "");
  EXPECT_EQ(info.uniqueId, 0u);
  EXPECT_STREQ(info.version.toString(), "1.0.0");
  EXPECT_EQ(info.maxChannelCount, 2u);
  EXPECT_EQ(info.channelLayoutCount, 0u);
  EXPECT_EQ(info.parameterCount, 0u);
  EXPECT_EQ(info.presetCount, 0u);
  for (std::uint32_t word : info.classId) {
    EXPECT_EQ(word, 0u);
  }
}

TEST(PluginInfo, TextsAreCutToFit) {
  PluginInfo info;
  const std::string longText(400, 'v');
  info.setVendor(longText.c_str());
  EXPECT_EQ(std::strlen(info.vendor), PluginInfo::TEXT_SIZE - 1);
  info.setUrl(nullptr);
  EXPECT_STREQ(info.url, "");
}

TEST(PluginInfo, FourCharCodeHasTheFirstCharacterOnTop) {
  EXPECT_EQ(four_char_code("TMSD"), 0x544D5344u);
}

struct ClassIdCase {
  const char* name;
  const char* text;
  bool accepted;
};

TEST(PluginInfo, ClassIdIsReadFromFourHexGroups) {
  const ClassIdCase cases[] = {
      {"upper case", "6A1F3E27-94B04C5D-8E72D1A9-3C05B8F4", true},
      {"lower case", "6a1f3e27-94b04c5d-8e72d1a9-3c05b8f4", true},
      {"null", nullptr, false},
      {"empty", "", false},
      {"short group", "6A1F3E2-94B04C5D-8E72D1A9-3C05B8F4", false},
      {"long text", "6A1F3E27-94B04C5D-8E72D1A9-3C05B8F40", false},
      {"wrong separator", "6A1F3E27_94B04C5D-8E72D1A9-3C05B8F4", false},
      {"not hexadecimal", "6A1F3E27-94B04C5D-8E72D1A9-3C05B8FG", false},
  };
  for (const ClassIdCase& c : cases) {
    SCOPED_TRACE(c.name);
    PluginInfo info;
    info.classId[0] = 7;
    EXPECT_EQ(info.setClassId(c.text), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(info.classId[0], 0x6A1F3E27u);
      EXPECT_EQ(info.classId[1], 0x94B04C5Du);
      EXPECT_EQ(info.classId[2], 0x8E72D1A9u);
      EXPECT_EQ(info.classId[3], 0x3C05B8F4u);
    } else {
      EXPECT_EQ(info.classId[0], 7u);
    }
  }
}

}  // namespace
}  // namespace plg
