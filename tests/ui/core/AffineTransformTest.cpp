/*
 * Checks how ui::AffineTransform records the kind of each operation in its type word, turns degree
 * angles into a matrix, orders concatenation, lays out its six values, inverts and maps point
 * arrays. The helpers expectNear and apply let each case compare points in one expression, within
 * a tolerance that absorbs trigonometric rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/core/AffineTransform.h"

namespace {

using ui::AffineTransform;
using ui::Point;

void expectNear(Point const& actual, Point const& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

// Wraps the out-parameter form of transform so a mapped point can be passed straight to
// expectNear.
Point apply(AffineTransform const& t, Point const& p) {
  Point out;
  t.transform(p, out);
  return out;
}

TEST(AffineTransformTest, TypeWordIsBookkeepingOredByConcatenation) {
  EXPECT_TRUE(AffineTransform().isIdentity());
  AffineTransform t;
  t.translate(0, 0);
  // A zero translation leaves the matrix at identity, but the type word still gains the
  // translation bit, so the type records the operations applied rather than the matrix contents.
  EXPECT_FALSE(t.isIdentity());
  EXPECT_EQ(t.getType(), ui::AFFINE_TRANSFORM_TYPE_IDENTITY | ui::AFFINE_TRANSFORM_TYPE_TRANSLATION);
  // The six-value constructor marks the result as a general transform even when the values form
  // the identity.
  EXPECT_EQ(AffineTransform(1, 0, 0, 1, 0, 0).getType(), ui::AFFINE_TRANSFORM_TYPE_GENERAL_TRANSFORM);
  EXPECT_EQ(AffineTransform::getScaleInstance(2, 2).getType(), ui::AFFINE_TRANSFORM_TYPE_GENERAL_SCALE);
  EXPECT_EQ(AffineTransform::getRotateInstance(10).getType(), ui::AFFINE_TRANSFORM_TYPE_GENERAL_ROTATION);
  // Inverting a pure scale also yields the general type rather than a scale type.
  AffineTransform inverse = AffineTransform::getScaleInstance(2, 4).createInverse();
  EXPECT_EQ(inverse.getType(), ui::AFFINE_TRANSFORM_TYPE_GENERAL_TRANSFORM);
}

TEST(AffineTransformTest, PositiveAnglesTurnClockwiseOnScreen) {
  expectNear(apply(AffineTransform::getRotateInstance(90), Point(1, 0)), Point(0, 1));
  // The degree factor is 0.0174532925, slightly short of pi/180.
  AffineTransform const r = AffineTransform::getRotateInstance(30);
  double m[6];
  r.getMatrix(m);
  // Exact equality here only holds if the transform multiplies by this same factor.
  EXPECT_DOUBLE_EQ(m[0], std::cos(30 * 0.0174532925));
  EXPECT_DOUBLE_EQ(m[1], std::sin(30 * 0.0174532925));
  EXPECT_DOUBLE_EQ(m[2], -std::sin(30 * 0.0174532925));
}

TEST(AffineTransformTest, ConcatenateAppliesTheArgumentFirst) {
  AffineTransform scaleThenMove = AffineTransform::getTranslateInstance(10, 20);
  // The argument acts first: (1, 1) is scaled to (2, 3) and then moved to (12, 23).
  scaleThenMove.concatenate(AffineTransform::getScaleInstance(2, 3));
  expectNear(apply(scaleThenMove, Point(1, 1)), Point(12, 23));

  AffineTransform moveThenScale = AffineTransform::getTranslateInstance(10, 20);
  // Here the translation acts first: (1, 1) becomes (11, 21) and is then scaled to (22, 63).
  moveThenScale.preConcatenate(AffineTransform::getScaleInstance(2, 3));
  expectNear(apply(moveThenScale, Point(1, 1)), Point(22, 63));

  AffineTransform chained;
  // Each call acts on points before the earlier ones: (1, 0) is rotated to (0, 1), scaled to (0,
  // 2) and moved to (5, 2).
  chained.translate(5, 0);
  chained.scale(2, 2);
  chained.rotate(90);
  expectNear(apply(chained, Point(1, 0)), Point(5, 2));
}

TEST(AffineTransformTest, SixValueFormTakesColumnOrder) {
  double const values[] = {1, 2, 3, 4, 5, 6};
  AffineTransform const t(values);
  double m[6];
  t.getMatrix(m);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(m[i], values[i]);
  }
  // Values 1 and 4 sit at indexes 0 and 3, so the array order is m00, m10, m01, m11, m02, m12.
  EXPECT_EQ(t.getScaleX(), 1);
  EXPECT_EQ(t.getScaleY(), 4);
  EXPECT_EQ(t.getTranslateX(), 5);
  EXPECT_EQ(t.getTranslateY(), 6);
  // (x, y) -> (m00 x + m01 y + m02, m10 x + m11 y + m12)
  expectNear(apply(t, Point(1, 1)), Point(1 + 3 + 5, 2 + 4 + 6));
}

TEST(AffineTransformTest, InverseUndoesAndDeterminantIsFull3x3) {
  AffineTransform t(2, 0.5, -1, 3, 7, -4);
  // Only the linear part counts, because the implied last row 0 0 1 reduces the 3x3 determinant to
  // m00 m11 - m01 m10, which is 2 * 3 + 0.5 = 6.5.
  EXPECT_DOUBLE_EQ(t.getDeterminant(), 2 * 3 - (-1) * 0.5);
  AffineTransform const inverse = t.createInverse();
  expectNear(apply(inverse, apply(t, Point(3.5, -2))), Point(3.5, -2));
  t.invert();
  // t sends the origin to (7, -4), so after invert() it sends (7, -4) back to the origin.
  expectNear(apply(t, Point(7, -4)), Point(0, 0));
}

TEST(AffineTransformTest, MapsArraysInPlaceAndOverlapping) {
  AffineTransform const t = AffineTransform::getTranslateInstance(1, 0);
  Point points[5] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  t.transform(points, 0, points, 0, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(points[i], Point(i + 1, 0));
  }
  // Destination one ahead of the source: every point must be read before it is overwritten.
  Point row[5] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  // Source offset 0, destination offset 1 and a count of 4 shift row[0..3] into row[1..4], so
  // row[0] is never written.
  AffineTransform::getTranslateInstance(10, 0).transform(row, 0, row, 1, 4);
  EXPECT_EQ(row[0], Point(0, 0));
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(row[i], Point(i - 1 + 10, 0));
  }
}

}  // namespace
