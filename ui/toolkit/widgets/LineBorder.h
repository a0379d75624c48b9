#pragma once
// A frame of one colour and thickness, square or with rounded corners (radius 5 whatever
// the thickness).
//
// Thread contract: user-interface thread only.

#include "ui/color/Color.h"
#include "ui/toolkit/widgets/Border.h"

namespace ui {

class LineBorder : public Border {
 public:
  explicit LineBorder(Color const& color, int thickness = 1, bool roundedCorners = false)
      : color_(color), thickness_(thickness), roundedCorners_(roundedCorners) {}

  Color getLineColor() const { return color_; }
  bool getRoundedCorners() const { return roundedCorners_; }
  int getThickness() const { return thickness_; }

  Insets getBorderInsets(Component const&) const override {
    return Insets(thickness_, thickness_, thickness_, thickness_);
  }
  void paintBorder(Component const& c, Graphics& g, int x, int y, int width, int height) override;

 private:
  Color color_;
  int thickness_;
  bool roundedCorners_;
};

}  // namespace ui
