/*
 * Covers the small value types: Point, Dimension and Rectangle store doubles and expose integer
 * accessors that truncate toward zero and clamp to the int range, with NaN read as zero. It also
 * checks exact equality, inclusive containment, intersection, union, add, grow, scale and
 * emptiness, plus the equality rules of Insets and KeyStroke. Last come the text forms of boxed
 * Object, Integer and String values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ui/core/Insets.h"
#include "ui/core/Integer.h"
#include "ui/core/KeyStroke.h"
#include "ui/core/Rectangle.h"
#include "ui/core/String.h"

namespace {

using ui::Dimension;
using ui::Point;
using ui::Rectangle;

TEST(PointTest, IntegerAccessorsTruncateTowardZero) {
  // 1.9 truncates to 1 and -1.9 to -1.
  Point p(1.9, -1.9);
  EXPECT_EQ(p.getX(), 1);
  EXPECT_EQ(p.getY(), -1);
  p.translate(1, 2);
  // Translation keeps fractions: x is 1.9 + 1 + 0.5 = 3.4 and y is -1.9 + 2 + 0.25 = 0.35.
  p.translate(0.5, 0.25);
  EXPECT_DOUBLE_EQ(p.x, 3.4);
  EXPECT_DOUBLE_EQ(p.y, 0.35);
}

// Scripts may set any number; the integer accessors stay defined.
TEST(PointTest, IntegerAccessorsHoldValuesBeyondIntAtItsEnds) {
  double const nan = std::numeric_limits<double>::quiet_NaN();
  double const inf = std::numeric_limits<double>::infinity();
  // 2147483648 is one above the int maximum, so the accessor returns the maximum; negative
  // infinity returns the minimum.
  EXPECT_EQ(Dimension(2147483648.0, -inf).getWidth(), std::numeric_limits<int>::max());
  EXPECT_EQ(Dimension(2147483648.0, -inf).getHeight(), std::numeric_limits<int>::min());
  EXPECT_EQ(Point(nan, 1e300).getX(), 0);
  EXPECT_EQ(Point(nan, 1e300).getY(), std::numeric_limits<int>::max());
  // -3e9 clamps to the minimum, infinity to the maximum, NaN gives 0, and 2147483647.5 truncates
  // to the maximum.
  EXPECT_EQ(Rectangle(-3e9, inf, nan, 2147483647.5).getX(), std::numeric_limits<int>::min());
  EXPECT_EQ(Rectangle(-3e9, inf, nan, 2147483647.5).getY(), std::numeric_limits<int>::max());
  EXPECT_EQ(Rectangle(-3e9, inf, nan, 2147483647.5).getWidth(), 0);
  EXPECT_EQ(Rectangle(-3e9, inf, nan, 2147483647.5).getHeight(), std::numeric_limits<int>::max());
}

TEST(DimensionTest, DefaultIsZeroAndComparesExactly) {
  EXPECT_EQ(Dimension(0, 0), Dimension());
  // Equality is exact, with no tolerance for a difference of 1e-7.
  EXPECT_NE(Dimension(1, 2), Dimension(1, 2.0000001));
  EXPECT_EQ(Dimension(-2.7, 3.9).getWidth(), -2);
  EXPECT_EQ(Dimension::MAX_WIDTH, 1000000);
}

struct ContainsCase {
  char const* name;
  double x, y;
  bool inside;
};

TEST(RectangleTest, ContainsBothEdges) {
  Rectangle const r(0, 0, 10, 10);
  for (ContainsCase const& c :
       {ContainsCase{"origin", 0, 0, true}, ContainsCase{"far corner", 10, 10, true},
        ContainsCase{"right of it", 10.001, 5, false}, ContainsCase{"above it", 5, -0.1, false},
        ContainsCase{"centre", 5, 5, true}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.contains(c.x, c.y), c.inside);
    EXPECT_EQ(r.contains(Point(c.x, c.y)), c.inside);
  }
  // Both edges count as inside, so a corner on the right edge is contained.
  EXPECT_TRUE(r.contains(10, 0));
}

struct PairCase {
  char const* name;
  Rectangle other;
  bool intersects;
  Rectangle intersection;
  Rectangle unionOfBoth;
};

TEST(RectangleTest, IntersectionAndUnion) {
  Rectangle const r(0, 0, 10, 10);
  PairCase const cases[] = {
      {"touching edge", Rectangle(10, 0, 5, 5), false, Rectangle(10, 0, 0, 5), Rectangle(0, 0, 15, 10)},
      {"overlapping", Rectangle(5, 5, 10, 10), true, Rectangle(5, 5, 5, 5), Rectangle(0, 0, 15, 15)},
      {"disjoint", Rectangle(20, 30, 5, 5), false, Rectangle(20, 30, 0, 0), Rectangle(0, 0, 25, 35)},
      {"inside", Rectangle(2, 3, 4, 5), true, Rectangle(2, 3, 4, 5), Rectangle(0, 0, 10, 10)},
  };
  for (PairCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.intersects(c.other), c.intersects);
    EXPECT_EQ(c.other.intersects(r), c.intersects);
    EXPECT_EQ(r.getIntersection(c.other), c.intersection);
    EXPECT_EQ(r.getUnion(c.other), c.unionOfBoth);
  }
}

TEST(RectangleTest, AddGrowsToIncludePointUnlessSizeIsNegative) {
  Rectangle r(0, 0, 10, 10);
  // The point extends the left edge to -5 and the bottom to 20, and the right edge stays at 10,
  // giving width 15.
  r.add(-5, 20);
  EXPECT_EQ(r, Rectangle(-5, 0, 15, 20));
  r.add(Point(1, 1));
  EXPECT_EQ(r, Rectangle(-5, 0, 15, 20));

  // With a negative width, add discards the old area and leaves an empty rectangle at the point.
  Rectangle negative(0, 0, -1, 10);
  negative.add(7, 8);
  EXPECT_EQ(negative, Rectangle(7, 8, 0, 0));
}

TEST(RectangleTest, GrowScaleAndEmptiness) {
  Rectangle r(0, 0, 10, 10);
  // Each amount is split across both sides: x moves by -2 and y by -1, while width gains 4 and
  // height gains 2.
  r.grow(4, 2);
  EXPECT_EQ(r, Rectangle(-2, -1, 14, 12));

  Rectangle scaled(3, 4, 10, 20);
  // scale multiplies only the position, so (3, 4) becomes (6, 12) and the size stays 10 by 20.
  scaled.scale(2, 3);
  EXPECT_EQ(scaled, Rectangle(6, 12, 10, 20));

  EXPECT_TRUE(Rectangle(0, 0, 0, 5).isEmpty());
  EXPECT_TRUE(Rectangle(0, 0, 5, -1).isEmpty());
  // A half-unit size is not empty, so emptiness uses the doubles rather than the truncated
  // accessors, which would read 0.
  EXPECT_FALSE(Rectangle(0.0, 0.0, 0.5, 0.5).isEmpty());
  EXPECT_EQ(Rectangle(1.5, 2.5, 3.9, -4.9).getSize(), Dimension(3.9, -4.9));
  // getSize keeps the doubles, while getHeight truncates -4.9 to -4.
  EXPECT_EQ(Rectangle(1.5, 2.5, 3.9, -4.9).getHeight(), -4);
}

TEST(InsetsTest, ComparesAllFourInOrder) {
  EXPECT_EQ(ui::Insets(1, 2, 3, 4), ui::Insets(1, 2, 3, 4));
  EXPECT_NE(ui::Insets(1, 2, 3, 4), ui::Insets(1, 2, 4, 3));
  // The second constructor argument is the left inset, and swapping the last two values makes the
  // insets unequal.
  EXPECT_EQ(ui::Insets(1, 2, 3, 4).left, 2);
}

TEST(KeyStrokeTest, ComparesCodeCharacterAndModifiers) {
  ui::KeyStroke const tab(48, '\t', 64);
  EXPECT_EQ(tab, ui::KeyStroke(48, '\t', 64));
  // Leaving out the modifiers gives a different stroke, so modifiers take part in equality.
  EXPECT_NE(tab, ui::KeyStroke(48, '\t'));
  EXPECT_EQ(ui::KeyStroke(48).getKeyChar(), 0);
  EXPECT_EQ(tab.getModifiers(), 64u);
}

TEST(ObjectTest, BoxedValuesDescribeThemselves) {
  ui::Object* object = new ui::Object();
  EXPECT_EQ(object->toString(), "");
  util::release(object);

  auto* number = new ui::Integer(-42);
  EXPECT_EQ(number->intValue(), -42);
  EXPECT_EQ(number->toString(), "-42");
  util::release(number);

  char text[] = "level";
  auto* string = new ui::String(text);
  // The String copied the text when it was built, so changing the buffer afterwards does not show.
  text[0] = 'b';
  EXPECT_EQ(string->toString(), "level");
  util::release(string);
  EXPECT_EQ(ui::String(nullptr).toString(), "");
}

}  // namespace
