#pragma once
// Small pieces the demonstration tree is made of: a framed border, a filled swatch and a
// one-line caption. They paint with the colours they are given; the toolkit's real widgets
// take theirs from the look-and-feel.

#include <string>

#include "ui/Border.h"
#include "ui/Color.h"
#include "ui/Component.h"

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

}  // namespace uidemo
