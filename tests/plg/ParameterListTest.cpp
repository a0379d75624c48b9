#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "plg/BasicParameterList.h"
#include "plg/ParameterInfo.h"

namespace plg {
namespace {

struct ConversionCase {
  double value;
  bool asBoolean;
  int asInt;
};

TEST(ParameterList, ConvertsPlainValuesByAddingAHalfAndTruncating) {
  const ConversionCase cases[] = {
      {0.0, false, 0},  {0.49, false, 0}, {0.5, true, 1},    {2.5, true, 3},   {2.49, true, 2},
      {-0.5, false, 0}, {-1.2, false, 0}, {-1.49, false, 0}, {-1.5, true, -1}, {-1.6, true, -1},
  };
  BasicParameterList list(1);
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    list.setParameterValue(0, c.value);
    EXPECT_EQ(list.getParameterValueAsBoolean(0), c.asBoolean);
    EXPECT_EQ(list.getParameterValueAsInt(0), c.asInt);
  }
}

TEST(ParameterList, StartsZeroedAndStoresBooleansAndIntegersAsDoubles) {
  BasicParameterList list(3);
  ASSERT_EQ(list.getParameterCount(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(list.getParameterValueAsDouble(i), 0.0);
  }
  list.setParameterValue(0, true);
  list.setParameterValue(1, false);
  list.setParameterValue(2, -7);
  EXPECT_EQ(list.getParameterValueAsDouble(0), 1.0);
  EXPECT_EQ(list.getParameterValueAsDouble(1), 0.0);
  EXPECT_EQ(list.getParameterValueAsDouble(2), -7.0);
}

TEST(ParameterList, AssignCopiesOnlyThisListsCount) {
  BasicParameterList longer(4);
  for (unsigned i = 0; i < 4; ++i) {
    longer.setParameterValue(i, 10.0 + i);
  }
  BasicParameterList shorter(2);
  shorter.assign(longer);
  EXPECT_EQ(shorter.getParameterValueAsDouble(0), 10.0);
  EXPECT_EQ(shorter.getParameterValueAsDouble(1), 11.0);
}

// A list that counts its writes, to see which values assign really replaces.
class CountingList : public BasicParameterList {
 public:
  using BasicParameterList::BasicParameterList;
  void setParameterValue(unsigned index, double value) override {
    ++writes;
    BasicParameterList::setParameterValue(index, value);
  }
  using ParameterList::setParameterValue;
  int writes = 0;
};

TEST(ParameterList, AssignWritesDifferingValuesAndNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  BasicParameterList source(3);
  source.setParameterValue(0, 1.0);
  source.setParameterValue(1, 2.0);
  source.setParameterValue(2, nan);
  CountingList target(3);
  target.setParameterValue(1, 2.0);
  target.writes = 0;
  target.assign(source);
  EXPECT_EQ(target.writes, 2);  // index 0 differs, index 2 is NaN; index 1 is equal
  EXPECT_EQ(target.getParameterValueAsDouble(0), 1.0);
  EXPECT_TRUE(std::isnan(target.getParameterValueAsDouble(2)));
  target.writes = 0;
  target.assign(source);
  EXPECT_EQ(target.writes, 1);  // NaN never compares equal
}

TEST(ParameterInfo, SetNameKeepsAtMostMaxNameLength) {
  ParameterInfo info;
  const std::string longName(300, 'x');
  info.setName(longName.c_str());
  EXPECT_EQ(std::string(info.name), longName.substr(0, ParameterInfo::MAX_NAME_LENGTH));
  info.setName("Gain");
  EXPECT_STREQ(info.name, "Gain");
  info.setName(nullptr);
  EXPECT_STREQ(info.name, "");
}

}  // namespace
}  // namespace plg
