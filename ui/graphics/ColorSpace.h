/*
 * Declares the abstract colour space: a group and a component count fixed at construction, plus
 * pure virtual conversions between its own components and sRGB or CIE XYZ, and per-component
 * minimum, maximum and name. Subclasses pass the group and count to the protected constructor and
 * implement the conversions. ColorSpace::create chooses the concrete subclass from a type code.
 */
#pragma once

#include "ui/core/Object.h"
#include "util/Ref.h"

namespace ui {

// Kinds of space a caller can ask create for; create returns null for PYCC and sRGB.
enum ColorSpaceType : int {
  COLOR_SPACE_TYPE_CIEXYZ = 0,
  COLOR_SPACE_TYPE_GRAY = 1,
  COLOR_SPACE_TYPE_LINEAR_RGB = 2,
  COLOR_SPACE_TYPE_PYCC = 3,
  COLOR_SPACE_TYPE_SRGB = 4,
};

// The family a space reports through getGroup, set once by the subclass constructor.
enum ColorSpaceGroup : int {
  COLOR_SPACE_GROUP_CMY = 0,
  COLOR_SPACE_GROUP_CMYK = 1,
  COLOR_SPACE_GROUP_GENERIC2 = 2,
  COLOR_SPACE_GROUP_GENERIC3 = 3,
  COLOR_SPACE_GROUP_GENERIC4 = 4,
  COLOR_SPACE_GROUP_GENERIC5 = 5,
  COLOR_SPACE_GROUP_GENERIC6 = 6,
  COLOR_SPACE_GROUP_GENERIC7 = 7,
  COLOR_SPACE_GROUP_GENERIC8 = 8,
  COLOR_SPACE_GROUP_GENERIC9 = 9,
  COLOR_SPACE_GROUP_GENERIC10 = 10,
  COLOR_SPACE_GROUP_GENERIC11 = 11,
  COLOR_SPACE_GROUP_GENERIC12 = 12,
  COLOR_SPACE_GROUP_GENERIC13 = 13,
  COLOR_SPACE_GROUP_GENERIC14 = 14,
  COLOR_SPACE_GROUP_GENERIC15 = 15,
  COLOR_SPACE_GROUP_GRAY = 16,
  COLOR_SPACE_GROUP_HLS = 17,
  COLOR_SPACE_GROUP_HSV = 18,
  COLOR_SPACE_GROUP_LAB = 19,
  COLOR_SPACE_GROUP_LUV = 20,
  COLOR_SPACE_GROUP_RGB = 21,
  COLOR_SPACE_GROUP_XYZ = 22,
  COLOR_SPACE_GROUP_YCBCR = 23,
  COLOR_SPACE_GROUP_YXY = 24,
};

// The meaning of a colour model's components, with conversions to and from sRGB and CIE XYZ.
class ColorSpace : public Object {
 public:
  // A new space; null for the PYCC and sRGB types, which have none.
  static util::Ref<ColorSpace> create(ColorSpaceType type);

  ColorSpaceGroup getGroup() const { return group_; }
  int getComponentCount() const { return componentCount_; }

  // Each conversion writes its result into the second array and returns nothing, so the caller
  // supplies storage for both sides.
  virtual void convertFromCiexyz(float const* xyz, float* components) const = 0;
  virtual void convertFromSrgb(float const* rgb, float* components) const = 0;
  virtual float getMaxValue(int component) const = 0;
  virtual float getMinValue(int component) const = 0;
  virtual char const* getName(int component) const = 0;
  virtual void convertToCiexyz(float const* components, float* xyz) const = 0;
  virtual void convertToSrgb(float const* components, float* rgb) const = 0;

 protected:
  // Group and count are fixed here, and there are no setters, so both stay constant for the
  // object's life.
  ColorSpace(ColorSpaceGroup group, int componentCount) : group_(group), componentCount_(componentCount) {}

 private:
  ColorSpaceGroup group_;
  int componentCount_;
};

}  // namespace ui
