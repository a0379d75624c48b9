#pragma once

#include "ui/core/Point.h"

namespace ui {

// Bookkeeping only: set by the constructors and setters and OR-ed together by the
// concatenating operations. Only isIdentity() looks at it.
enum AffineTransformType : int {
  AFFINE_TRANSFORM_TYPE_FLIP = 0,
  AFFINE_TRANSFORM_TYPE_GENERAL_ROTATION = 1,
  AFFINE_TRANSFORM_TYPE_GENERAL_SCALE = 2,
  AFFINE_TRANSFORM_TYPE_GENERAL_TRANSFORM = 3,
  AFFINE_TRANSFORM_TYPE_IDENTITY = 4,
  AFFINE_TRANSFORM_TYPE_MASK_ROTATION = 5,
  AFFINE_TRANSFORM_TYPE_MASK_SCALE = 6,
  AFFINE_TRANSFORM_TYPE_QUADRANT_ROTATION = 7,
  AFFINE_TRANSFORM_TYPE_TRANSLATION = 8,
  AFFINE_TRANSFORM_TYPE_UNIFORM_SCALE = 9,
};

// A 3 x 3 matrix stored row by row; (x, y) maps to (m00 x + m01 y + m02, m10 x + m11 y + m12).
// The third row takes part in concatenation, inversion and the determinant. Angles are in
// degrees; in y-down user space a positive angle turns clockwise on screen.
class AffineTransform {
 public:
  AffineTransform();
  AffineTransform(double m00, double m10, double m01, double m11, double m02, double m12);
  // m00, m10, m01, m11, m02, m12.
  explicit AffineTransform(double const* m);

  static AffineTransform getRotateInstance(double degrees);
  static AffineTransform getScaleInstance(double sx, double sy);
  static AffineTransform getTranslateInstance(double tx, double ty);

  // this = this · t
  void concatenate(AffineTransform const& t);
  // this = t · this
  void preConcatenate(AffineTransform const& t);
  void rotate(double degrees) { concatenate(getRotateInstance(degrees)); }
  void scale(double sx, double sy) { concatenate(getScaleInstance(sx, sy)); }
  void translate(double tx, double ty) { concatenate(getTranslateInstance(tx, ty)); }

  // No check for a zero determinant: a singular matrix gives infinities or NaNs.
  AffineTransform createInverse() const;
  void invert() { *this = createInverse(); }
  double getDeterminant() const;

  // m00, m10, m01, m11, m02, m12.
  void getMatrix(double* m) const;
  double getScaleX() const { return m_[0]; }
  double getScaleY() const { return m_[4]; }
  double getTranslateX() const { return m_[2]; }
  double getTranslateY() const { return m_[5]; }
  int getType() const { return type_; }
  bool isIdentity() const { return type_ == AFFINE_TRANSFORM_TYPE_IDENTITY; }

  void setToIdentity() { *this = AffineTransform(); }
  void setToRotation(double degrees) { *this = getRotateInstance(degrees); }
  void setToScale(double sx, double sy) { *this = getScaleInstance(sx, sy); }
  void setToTranslation(double tx, double ty) { *this = getTranslateInstance(tx, ty); }
  void setTransform(AffineTransform const& t) { *this = t; }

  void transform(Point const& src, Point& dst) const;
  // Maps `count` points; `src` and `dst` may be the same array.
  void transform(Point const* src, unsigned int srcOffset, Point* dst, unsigned int dstOffset,
                 unsigned int count) const;

  // Matrix and type word alike.
  bool operator==(AffineTransform const&) const = default;

 private:
  AffineTransform(double const (&m)[9], int type);
  static AffineTransform multiply(AffineTransform const& a, AffineTransform const& b);

  double m_[9];
  int type_;
};

}  // namespace ui
