#pragma once
// The delegate of check boxes: a 14-unit box with a gradient face and, when selected, a
// tick, then the text 4 units to its right. A chosen icon stands in for the box.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class AbstractButton;

class CheckBoxUi : public ComponentUi {
 public:
  // The side of the box, and how far the text stands from the box's left edge.
  static constexpr int BOX_SIZE = 14;
  static constexpr int TEXT_OFFSET = 18;

  // The label with room for the box; (0, 0) for a non-button.
  Dimension getPreferredSize(Component const& c) const override;
  // Centres the content and gives it the look-and-feel's component background.
  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;

 private:
  static void paintBox(Graphics& g, AbstractButton const& button);
};

}  // namespace ui
