// The widget gallery on a real X server, its parts compared with small golden images: the
// toolkit's widgets drawn together in their states (disabled, selected, an open combo box, a
// tool tip). The text part is left out: its caret blinks and its spinner turns with the clock.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "tests/ui/support/ShownPanel.h"
#include "tools/uidemo/Gallery.h"
#include "ui/toolkit/widgets/Container.h"

namespace {

test::Frame crop(test::Frame const& frame, ui::Rectangle const& r) {
  test::Frame part;
  part.width = static_cast<int>(r.width);
  part.height = static_cast<int>(r.height);
  int const left = static_cast<int>(r.x);
  int const top = static_cast<int>(r.y);
  for (int y = 0; y < part.height; ++y) {
    auto const row = frame.rgba.begin() + (static_cast<std::ptrdiff_t>(top + y) * frame.width + left) * 4;
    part.rgba.insert(part.rgba.end(), row, row + static_cast<std::ptrdiff_t>(part.width) * 4);
  }
  return part;
}

ui::Component* findSection(ui::Container& content, char const* name) {
  for (unsigned int i = 0; i < content.getComponentCount(); ++i) {
    ui::Component* section = content.getComponent(i);
    if (section->getName() != nullptr && std::strcmp(section->getName(), name) == 0) {
      return section;
    }
  }
  return nullptr;
}

TEST(GalleryGoldenTest, PartsMatchTheirGoldenImages) {
  test::ShownPanel shown(uidemo::Gallery::WIDTH, uidemo::Gallery::HEIGHT);
  ASSERT_TRUE(shown.ready());
  uidemo::Gallery gallery(shown.panel());
  ASSERT_TRUE(shown.show());
  gallery.start();
  ASSERT_TRUE(shown.waitForFrame());
  test::Frame const frame = shown.readPixels();
  struct Part {
    char const* section;
    char const* golden;
  };
  for (Part const& part : {Part{"Buttons", "gallery-buttons"}, Part{"Choices", "gallery-choices"},
                           Part{"Dials and ranges", "gallery-dials"}, Part{"Tabs", "gallery-tabs"}}) {
    SCOPED_TRACE(part.section);
    ui::Component* section = findSection(shown.content(), part.section);
    ASSERT_NE(section, nullptr);
    test::expectMatchesGolden(part.golden, crop(frame, section->getBounds()));
  }
}

}  // namespace
