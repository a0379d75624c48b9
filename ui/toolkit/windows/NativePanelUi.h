#pragma once

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

// The delegate of a native panel: no behaviour of its own, so an opaque panel is filled
// with its background colour and nothing more.
class NativePanelUi : public ComponentUi {};

}  // namespace ui
