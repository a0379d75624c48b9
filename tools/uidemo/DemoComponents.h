#pragma once
// Small pieces the demonstration tree and the gallery are made of: a framed border, a filled
// swatch, a one-line caption and a knob picture. They paint with the colours they are given;
// the toolkit's real widgets take theirs from the look-and-feel.

#include <string>

#include "ui/color/Color.h"
#include "ui/toolkit/widgets/Border.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/Icon.h"

namespace uidemo {

// A one-pixel line inside `padding` units of space.
class FrameBorder : public ui::Border {
 public:
  FrameBorder(ui::Color const& color, int padding) : color_(color), padding_(padding) {}

  ui::Insets getBorderInsets(ui::Component const&) const override;
  void paintBorder(ui::Component const& c, ui::Graphics& g, int x, int y, int width, int height) override;

 private:
  ui::Color color_;
  int padding_;
};

// A rounded block of its background colour at its preferred size.
class Swatch : public ui::Component {
 public:
  Swatch(char const* name, ui::Color const& color, int width, int height);

 protected:
  void paintComponent(ui::Graphics& g) override;
};

// One line of text in the foreground colour, centred vertically, left aligned.
class Caption : public ui::Component {
 public:
  Caption(char const* name, char const* text);

 protected:
  void paintComponent(ui::Graphics& g) override;

 private:
  std::string text_;
};

// A round knob of `size` units with its pointer at `angle` degrees (0 at three o'clock,
// counter-clockwise): one picture of a dial's strip.
class KnobIcon : public ui::Icon {
 public:
  KnobIcon(int size, float angle, bool enabled) : size_(size), angle_(angle), enabled_(enabled) {}

  int getHeight() const override { return size_; }
  int getWidth() const override { return size_; }
  void paint(ui::Graphics& g, int x, int y) override;

 private:
  int size_;
  float angle_;
  bool enabled_;
};

}  // namespace uidemo
