#pragma once
// The delegate of menu items: a blue face while armed (light text on it), nothing
// otherwise, and the icon and text left-aligned 20 units in. Every item it serves gets its
// 14-point sans-serif font.
//
// Thread contract: user-interface thread only.

#include "ui/color/Color.h"
#include "ui/graphics/Font.h"
#include "ui/toolkit/widgets/ComponentUi.h"
#include "util/Ref.h"

namespace ui {

class AbstractButton;

class MenuItemUi : public ComponentUi {
 public:
  // Room left and right of the label, and above and below it.
  static constexpr int HORIZONTAL_PADDING = 40;
  static constexpr int VERTICAL_PADDING = 4;
  // Where the label starts, right of the insets.
  static constexpr int LABEL_INDENT = 20;

  MenuItemUi();

  Dimension getMaximumSize(Component const&) const override {
    return Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT);
  }
  Dimension getMinimumSize(Component const& c) const override { return getPreferredSize(c); }
  // The label's preferred size plus the insets and the padding; (0, 0) for a non-button.
  Dimension getPreferredSize(Component const& c) const override;
  // Non-opaque, left-aligned, with the highlight as background and the delegate's font.
  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;

  // Light while armed, the foreground while enabled, the foreground 0.3 brighter when
  // disabled.
  static Color getTextColor(AbstractButton const& item);

 private:
  util::Ref<Font> font_;
};

}  // namespace ui
