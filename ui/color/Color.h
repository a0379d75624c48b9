#pragma once

#include "ui/color/PaintPattern.h"

namespace ui {

// Red, green, blue and alpha, nominally 0 to 1 and never clamped.
class Color : public PaintPattern {
 public:
  // Every component defaults to 1: Color() is opaque white.
  Color(float red = 1, float green = 1, float blue = 1, float alpha = 1);
  // 0xAARRGGBB; without `hasAlpha` the top byte is ignored and alpha is 1.
  Color(unsigned int rgb, bool hasAlpha);
  // Components from 0 to 255.
  Color(int red, int green, int blue, int alpha);

  float getRed() const { return components_[0]; }
  float getGreen() const { return components_[1]; }
  float getBlue() const { return components_[2]; }
  float getAlpha() const { return components_[3]; }
  // Red, green, blue, alpha.
  float const* getComponents() const { return components_; }

  // 0.1 added to (or taken from) red, green and blue; alpha kept.
  Color brighter() const;
  Color darker() const;

  Color* clone() const override { return new Color(*this); }
  Color getColor(double, double) const override { return *this; }

  bool operator==(Color const& other) const;

 private:
  float components_[4];
};

}  // namespace ui
