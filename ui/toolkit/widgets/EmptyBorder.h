#pragma once

#include "ui/toolkit/widgets/Border.h"

namespace ui {

// Space around a component, painted by nothing.
class EmptyBorder : public Border {
 public:
  EmptyBorder(int top, int left, int bottom, int right) : insets_(top, left, bottom, right) {}
  explicit EmptyBorder(Insets const& insets) : insets_(insets) {}

  Insets getBorderInsets(Component const&) const override { return insets_; }

 private:
  Insets insets_;
};

}  // namespace ui
