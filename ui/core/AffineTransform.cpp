/*
 * Implements a 3 x 3 row-major transform. Factory methods build rotation, scale and translation
 * matrices. The in-place operations replace the matrix with a product from multiply, and the point
 * mappers apply only the first two rows. Every construction goes through the private nine-entry
 * constructor, which also sets the type word that isIdentity reads.
 */
#include "ui/core/AffineTransform.h"

#include <cmath>
#include <functional>

namespace ui {

namespace {

// Deliberately not the full-precision value, so that angles convert as they always have.
constexpr double kRadiansPerDegree = 0.0174532925;

}  // namespace

AffineTransform::AffineTransform()
    : AffineTransform({1, 0, 0, 0, 1, 0, 0, 0, 1}, AFFINE_TRANSFORM_TYPE_IDENTITY) {}

// Arguments arrive column by column but are stored row by row, so m10 lands at index 3 and m01 at
// index 1. The type is always general, so AffineTransform(1, 0, 0, 1, 0, 0) is not isIdentity.
AffineTransform::AffineTransform(double m00, double m10, double m01, double m11, double m02, double m12)
    : AffineTransform({m00, m01, m02, m10, m11, m12, 0, 0, 1}, AFFINE_TRANSFORM_TYPE_GENERAL_TRANSFORM) {}

AffineTransform::AffineTransform(double const* m) : AffineTransform(m[0], m[1], m[2], m[3], m[4], m[5]) {}

AffineTransform::AffineTransform(double const (&m)[9], int type) : type_(type) {
  for (int i = 0; i < 9; ++i) {
    m_[i] = m[i];
  }
}

// At 90 degrees, radians ≈ 1.5708, c ≈ 0 and s ≈ 1, so (1, 0) maps to about (0, 1), which is
// straight down in y-down space.
AffineTransform AffineTransform::getRotateInstance(double degrees) {
  double const radians = degrees * kRadiansPerDegree;
  double const c = std::cos(radians);
  double const s = std::sin(radians);
  return AffineTransform({c, -s, 0, s, c, 0, 0, 0, 1}, AFFINE_TRANSFORM_TYPE_GENERAL_ROTATION);
}

AffineTransform AffineTransform::getScaleInstance(double sx, double sy) {
  return AffineTransform({sx, 0, 0, 0, sy, 0, 0, 0, 1}, AFFINE_TRANSFORM_TYPE_GENERAL_SCALE);
}

AffineTransform AffineTransform::getTranslateInstance(double tx, double ty) {
  return AffineTransform({1, 0, tx, 0, 1, ty, 0, 0, 1}, AFFINE_TRANSFORM_TYPE_TRANSLATION);
}

// A plain row-by-column product. Applying a·b to a point applies b first, so after concatenate the
// argument t acts on the point before the old matrix does.
AffineTransform AffineTransform::multiply(AffineTransform const& a, AffineTransform const& b) {
  double m[9];
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) {
        sum += a.m_[row * 3 + k] * b.m_[k * 3 + column];
      }
      m[row * 3 + column] = sum;
    }
  }
  // The type words are OR-ed together. For example, identity (4) concatenated with a translation
  // (8) gives 12, so the result no longer reports isIdentity.
  return AffineTransform(m, a.type_ | b.type_);
}

void AffineTransform::concatenate(AffineTransform const& t) {
  *this = multiply(*this, t);
}

void AffineTransform::preConcatenate(AffineTransform const& t) {
  *this = multiply(t, *this);
}

// Cofactor expansion along the first row. With the usual third row of 0, 0, 1 it reduces to m00
// m11 − m01 m10.
double AffineTransform::getDeterminant() const {
  double const* m = m_;
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
         m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Each entry of the adjugate is divided by the determinant. The type word becomes general, even
// when a pure translation is inverted.
AffineTransform AffineTransform::createInverse() const {
  double const* m = m_;
  double const d = getDeterminant();
  double const inverse[9] = {
      (m[4] * m[8] - m[5] * m[7]) / d, (m[2] * m[7] - m[1] * m[8]) / d, (m[1] * m[5] - m[2] * m[4]) / d,
      (m[5] * m[6] - m[3] * m[8]) / d, (m[0] * m[8] - m[2] * m[6]) / d, (m[2] * m[3] - m[0] * m[5]) / d,
      (m[3] * m[7] - m[4] * m[6]) / d, (m[1] * m[6] - m[0] * m[7]) / d, (m[0] * m[4] - m[1] * m[3]) / d,
  };
  return AffineTransform(inverse, AFFINE_TRANSFORM_TYPE_GENERAL_TRANSFORM);
}

// Writes the matrix back in the six-value constructor's argument order, so AffineTransform(m)
// after getMatrix(m) rebuilds the same matrix, though with the general type.
void AffineTransform::getMatrix(double* m) const {
  m[0] = m_[0];
  m[1] = m_[3];
  m[2] = m_[1];
  m[3] = m_[4];
  m[4] = m_[2];
  m[5] = m_[5];
}

// x and y are read into locals first, so src and dst may be the same point.
void AffineTransform::transform(Point const& src, Point& dst) const {
  double const x = src.x;
  double const y = src.y;
  dst.x = m_[0] * x + m_[1] * y + m_[2];
  dst.y = m_[3] * x + m_[4] * y + m_[5];
}

void AffineTransform::transform(Point const* src, unsigned int srcOffset, Point* dst, unsigned int dstOffset,
                                unsigned int count) const {
  // Overlapping ranges with the destination ahead of the source must be walked backwards.
  Point const* from = src + srcOffset;
  Point* to = dst + dstOffset;
  // std::less gives a total order even for pointers into unrelated arrays. For example, with to =
  // from + 1 and count 3, the loop runs backwards: it writes to[2] from from[2] before overwriting
  // from[2] via to[1].
  if (std::less<>{}(static_cast<Point const*>(to), from + count) && std::less<>{}(from, to)) {
    for (unsigned int i = count; i-- > 0;) {
      transform(from[i], to[i]);
    }
  } else {
    for (unsigned int i = 0; i < count; ++i) {
      transform(from[i], to[i]);
    }
  }
}

}  // namespace ui
