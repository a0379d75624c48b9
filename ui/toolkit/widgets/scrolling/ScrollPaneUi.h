#pragma once
// The delegate of a ScrollPane: the parts paint themselves, so the pane shows only its
// background fill between them. Sizes come from the ScrollPaneLayout.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class ScrollPaneUi : public ComponentUi {};

}  // namespace ui
