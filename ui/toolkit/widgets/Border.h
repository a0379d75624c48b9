#pragma once
// The frame around a component: it claims insets and paints into them after the content.
// Borders keep no per-component state, so one border may frame several components.
//
// Thread contract: user-interface thread only.

#include "ui/core/Insets.h"
#include "ui/core/Object.h"

namespace ui {

class Component;
class Graphics;

class Border : public Object {
 public:
  virtual Insets getBorderInsets(Component const&) const { return Insets(); }
  virtual bool isBorderOpaque() const { return false; }
  // (x, y, width, height) is the component's whole area in its own coordinates.
  virtual void paintBorder(Component const&, Graphics&, int, int, int, int) {}
};

}  // namespace ui
