/*
 * Measures and paints a tool tip by configuring a temporary label from the tip: a ConstButtonLabel
 * on the component's graphics for measuring, and a ButtonLabel on the painting graphics for
 * drawing. Both go through configureLabel, so size and drawing use the same colours, font, text
 * and 2-unit border.
 */
#include "ui/toolkit/widgets/ToolTipUi.h"

#include <algorithm>

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/ToolTip.h"
#include "ui/toolkit/widgets/buttons/ButtonLabel.h"
#include "ui/toolkit/widgets/buttons/ConstButtonLabel.h"

namespace ui {

Dimension ToolTipUi::getPreferredSize(Component const& c) const {
  auto const* tip = dynamic_cast<ToolTip const*>(&c);
  if (tip == nullptr) {
    return Dimension(0, 0);
  }
  // Measures with the component's own graphics, so sizing works outside a paint.
  ConstButtonLabel label(c.getGraphics());
  configureLabel(label, *tip);
  Dimension const size = label.getPreferredSize();
  Insets const insets = c.getInsets();
  return Dimension(size.width + insets.left + insets.right, size.height + insets.top + insets.bottom);
}

void ToolTipUi::installUi(Component& c) {
  // Non-opaque, so the delegate's paint alone decides what shows.
  c.setOpaque(false);
  LookAndFeel* lookAndFeel = LookAndFeel::getLookAndFeel();
  c.setBackgroundColor(lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_TOOL_TIP_BACKGROUND));
  c.setForegroundColor(lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_TOOL_TIP_TEXT));
}

void ToolTipUi::paint(Graphics& g, Component const& c) {
  auto const* tip = dynamic_cast<ToolTip const*>(&c);
  if (tip == nullptr) {
    return;
  }
  ButtonLabel label(&g);
  configureLabel(label, *tip);
  Insets const insets = c.getInsets();
  // The label is painted inside the tip's insets. The reverse translate restores the caller's
  // coordinates.
  g.translate(insets.left, insets.top);
  label.paint(g);
  g.translate(-insets.left, -insets.top);
}

// Gives the label the tip's inner size, clamped between the label's own minimum and maximum.
void ToolTipUi::configureLabel(Label& label, ToolTip const& tip) {
  label.setForegroundColor(tip.getForegroundColor());
  label.setBackgroundColor(tip.getBackgroundColor());
  label.setFont(tip.getFont());
  label.setText(tip.getText());
  label.setBorder(util::Ref<Border>::adopt(new EmptyBorder(2, 2, 2, 2)).get());
  Insets const insets = tip.getInsets();
  Dimension const minimum = label.getMinimumSize();
  Dimension const maximum = label.getMaximumSize();
  double const width = tip.getWidth() - insets.left - insets.right;
  double const height = tip.getHeight() - insets.top - insets.bottom;
  // Taking max(minimum, maximum) keeps clamp's bounds in order. A tip not yet laid out, 0 by 0 or
  // with a negative inner size, hands the label its minimum size.
  label.setSize(Dimension(std::clamp(width, minimum.width, std::max(minimum.width, maximum.width)),
                          std::clamp(height, minimum.height, std::max(minimum.height, maximum.height))));
}

}  // namespace ui
