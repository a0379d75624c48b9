/*
 * Holds a tool tip's text as an owned copy and installs a ToolTipUi when the tip is built.
 */
#include "ui/toolkit/widgets/ToolTip.h"

#include "ui/toolkit/widgets/ToolTipUi.h"

namespace ui {

ToolTip::ToolTip() {
  setUi(util::Ref<ComponentUi>::adopt(new ToolTipUi()).get());
}

ToolTip::~ToolTip() = default;

void ToolTip::setText(char const* text) {
  // Returns early when null meets an absent text or equal strings meet. An empty string is
  // distinct from null.
  if (text == nullptr ? !text_ : (text_ && *text_ == text)) {
    return;
  }
  if (text != nullptr) {
    text_ = text;
  } else {
    text_.reset();
  }
  revalidate();
  repaint();
}

}  // namespace ui
