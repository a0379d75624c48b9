/*
 * Builds RGBA colours from floats, from packed 0xAARRGGBB words or from 0 to 255 ints, stores all
 * of them as floats, and steps them lighter or darker.
 */
#include "ui/color/Color.h"

namespace ui {

Color::Color(float red, float green, float blue, float alpha) : components_{red, green, blue, alpha} {}

// For 0x80FF8000 with hasAlpha, red is 255/255 = 1, green is 128/255 ≈ 0.502, blue is 0 and alpha
// is 128/255 ≈ 0.502.
Color::Color(unsigned int rgb, bool hasAlpha)
    : Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            hasAlpha ? ((rgb >> 24) & 0xFF) / 255.0f : 1.0f) {}

Color::Color(int red, int green, int blue, int alpha)
    : Color(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f) {}

Color Color::brighter() const {
  return Color(getRed() + 0.1f, getGreen() + 0.1f, getBlue() + 0.1f, getAlpha());
}

Color Color::darker() const {
  return Color(getRed() - 0.1f, getGreen() - 0.1f, getBlue() - 0.1f, getAlpha());
}

// Compares all four components exactly, alpha included.
bool Color::operator==(Color const& other) const {
  for (int i = 0; i < 4; ++i) {
    if (components_[i] != other.components_[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace ui
