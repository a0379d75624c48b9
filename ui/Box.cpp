#include "ui/Box.h"

#include "ui/BoxLayout.h"
#include "ui/Filler.h"

namespace ui {

Box::Box(Axis axis) {
  util::Ref<LayoutManager> const layout = util::Ref<LayoutManager>::adopt(new BoxLayout(axis, 0.5));
  Container::setLayout(layout.get());
}

Filler* Box::createHorizontalGlue() {
  return new Filler(Dimension(0, 0), Dimension(Dimension::MAX_WIDTH, 0),
                    Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT));
}

Filler* Box::createVerticalGlue() {
  return new Filler(Dimension(0, 0), Dimension(0, Dimension::MAX_HEIGHT),
                    Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT));
}

Filler* Box::createRigidArea(Dimension const& size) {
  return new Filler(size, size, size);
}

}  // namespace ui
