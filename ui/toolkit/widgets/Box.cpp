/*
 * Fixes a box layout centred across the axis at construction, and builds Filler spacers from three
 * sizes each.
 */
#include "ui/toolkit/widgets/Box.h"

#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/widgets/Filler.h"

namespace ui {

Box::Box(Axis axis) {
  util::Ref<LayoutManager> const layout = util::Ref<LayoutManager>::adopt(new BoxLayout(axis, 0.5));
  // Qualified call, because Box::setLayout ignores every layout. The adopted reference drops when
  // the constructor ends, which leaves the container's retain to keep the layout alive.
  Container::setLayout(layout.get());
}

util::Ref<Filler> Box::createHorizontalGlue() {
  return util::Ref<Filler>::adopt(new Filler(Dimension(0, 0), Dimension(Dimension::MAX_WIDTH, 0),
                                             Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT)));
}

util::Ref<Filler> Box::createVerticalGlue() {
  return util::Ref<Filler>::adopt(new Filler(Dimension(0, 0), Dimension(0, Dimension::MAX_HEIGHT),
                                             Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT)));
}

util::Ref<Filler> Box::createRigidArea(Dimension const& size) {
  return util::Ref<Filler>::adopt(new Filler(size, size, size));
}

}  // namespace ui
