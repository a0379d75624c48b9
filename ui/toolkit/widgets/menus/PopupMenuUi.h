#pragma once
// The delegate of popup menus: a near-white rounded panel with a grey outline. Sizes come
// from the menu's box layout.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class PopupMenuUi : public ComponentUi {
 public:
  // The corner radius of the panel and its outline.
  static constexpr int CORNER_RADIUS = 4;

  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;
};

}  // namespace ui
