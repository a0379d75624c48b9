#pragma once
// The delegate of a Dial: it paints the icon of the tick to show at the dial's origin and is
// exactly as large as that icon ((0, 0) when there is none). On a component that is not a
// Dial it paints nothing beyond the background fill.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class Dial;
class Icon;

class DialUi : public ComponentUi {
 public:
  Dimension getPreferredSize(Component const& c) const override;
  void paint(Graphics& g, Component const& c) override;

  // The pressed tick's icon while pressed, else the selected tick's: the pressed icon while
  // pressed, the rollover icon while the pointer is over a dial with rollover enabled, the
  // disabled icon while disabled, otherwise the normal icon. Null without ticks.
  static Icon* getIconToShow(Dial const& dial);
};

}  // namespace ui
