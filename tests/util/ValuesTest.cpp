#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "util/CString.h"
#include "util/Guid.h"
#include "util/IndexMap.h"
#include "util/Vector.h"

namespace {

TEST(CString, CopiesComparesAndOrdersNullFirst) {
  util::CString null;
  util::CString a("a");
  util::CString b("b");
  util::CString copy(a);
  EXPECT_NE(copy.getCString(), a.getCString());
  EXPECT_TRUE(copy == a);
  EXPECT_TRUE(null == util::CString(nullptr));
  EXPECT_FALSE(null == a);
  EXPECT_TRUE(null < a);
  EXPECT_FALSE(a < null);
  EXPECT_FALSE(null < null);
  EXPECT_TRUE(a < b);
  EXPECT_EQ(null.getLength(), 0u);
  EXPECT_EQ(util::CString("four").getLength(), 4u);
  copy = b;
  EXPECT_STREQ(copy.getCString(), "b");
}

TEST(Guid, OrderAndEquality) {
  const util::Guid low(1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 9);
  EXPECT_TRUE(low == util::Guid(1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 9));
  EXPECT_FALSE(low == util::Guid(1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 8));
  // data1..data3 are signed; data4 compares as a big-endian unsigned number.
  EXPECT_TRUE(util::Guid(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) < low);
  EXPECT_TRUE(util::Guid(1, -2, 9, 0, 0, 0, 0, 0, 0, 0, 0) < low);
  EXPECT_TRUE(low < util::Guid(1, 2, 3, 0, 0, 0, 0, 0, 0, 1, 0));
  EXPECT_TRUE(util::Guid(1, 2, 3, 0x7F, 0, 0, 0, 0, 0, 0, 0) <
              util::Guid(1, 2, 3, 0x80, 0, 0, 0, 0, 0, 0, 0));
}

TEST(Guid, RandomValuesAreVersion4AndDistinct) {
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 100; ++i) {
    util::Guid guid;
    EXPECT_EQ((guid.getData3() >> 12) & 0xF, 4);
    EXPECT_EQ(guid.getData4()[0] & 0xC0, 0x80);
    std::vector<int> key = {guid.getData1(), guid.getData2(), guid.getData3()};
    key.insert(key.end(), guid.getData4(), guid.getData4() + 8);
    seen.insert(key);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(IndexMap, HandsOutLowestFreeIndex) {
  util::IndexMap map(3);
  EXPECT_EQ(map.reserveIndex(), 0u);
  EXPECT_EQ(map.reserveIndex(), 1u);
  EXPECT_EQ(map.reserveIndex(), 2u);
  EXPECT_TRUE(map.isFull());
  EXPECT_EQ(map.reserveIndex(), util::IndexMap::INVALID_INDEX);
  map.releaseIndex(1);
  map.releaseIndex(1);
  map.releaseIndex(7);
  EXPECT_FALSE(map.isFull());
  util::IndexMap copy(map);
  EXPECT_EQ(map.reserveIndex(), 1u);
  EXPECT_EQ(copy.reserveIndex(), 1u);
  EXPECT_EQ(util::IndexMap(0).reserveIndex(), 0xFFFFFFFFu);
}

TEST(IndexMap, CrossesByteBoundaries) {
  util::IndexMap map(17);
  for (unsigned i = 0; i < 17; ++i) {
    ASSERT_EQ(map.reserveIndex(), i);
  }
  EXPECT_EQ(map.reserveIndex(), util::IndexMap::INVALID_INDEX);
  map.releaseIndex(9);
  EXPECT_EQ(map.reserveIndex(), 9u);
}

TEST(Vector, SearchAndEdit) {
  util::Vector<int> v;
  EXPECT_TRUE(v.isEmpty());
  EXPECT_EQ(v.lastIndexOf(1), util::Vector<int>::INVALID_INDEX);
  for (int x : {1, 2, 1, 3}) {
    v.append(x);
  }
  EXPECT_EQ(v.indexOf(1), 0u);
  EXPECT_EQ(v.indexOf(1, 1), 2u);
  EXPECT_EQ(v.lastIndexOf(1), 2u);
  EXPECT_EQ(v.lastIndexOf(1, 1), 0u);
  EXPECT_EQ(v.indexOf(7), 0xFFFFFFFFu);
  EXPECT_FALSE(v.contains(7));
  v.insert(0, 7);
  v.insert(100, 8);
  v.remove(2);
  v.remove(100);
  EXPECT_EQ(v.getSize(), 5u);
  EXPECT_EQ(v.getValue(0), 7);
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(v[2], 1);
  EXPECT_EQ(v[4], 8);
  v.resize(2);
  EXPECT_EQ(v.getSize(), 2u);
  v.clear();
  EXPECT_TRUE(v.isEmpty());
}

}  // namespace
