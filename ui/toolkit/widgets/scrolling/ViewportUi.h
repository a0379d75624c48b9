#pragma once
// The delegate of a Viewport: the view paints everything, so the viewport shows only its
// background fill where the view does not cover it. Sizes come from the ViewportLayout.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class ViewportUi : public ComponentUi {};

}  // namespace ui
