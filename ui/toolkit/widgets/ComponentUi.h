#pragma once
// The painting, sizing and hit-testing delegate of a component. A component retains its
// delegate and tells it when it is installed and uninstalled; one delegate may serve several
// components, so delegates keep no per-component state of their own.
//
// Thread contract: user-interface thread only.

#include "ui/core/Dimension.h"
#include "ui/core/Object.h"

namespace ui {

class Component;
class Graphics;

class ComponentUi : public Object {
 public:
  // (x, y) in the component's parent's coordinates.
  virtual bool contains(Component const& c, int x, int y) const;
  virtual Dimension getMaximumSize(Component const& c) const { return getPreferredSize(c); }
  virtual Dimension getMinimumSize(Component const& c) const { return getPreferredSize(c); }
  virtual Dimension getPreferredSize(Component const&) const { return Dimension(0, 0); }
  virtual void installUi(Component&) {}
  virtual void paint(Graphics&, Component const&) {}
  virtual void uninstallUi(Component&) {}

  // Puts the graphics into the plain blending state, fills an opaque component with its
  // background colour, then paints.
  void update(Graphics& g, Component const& c);
};

}  // namespace ui
