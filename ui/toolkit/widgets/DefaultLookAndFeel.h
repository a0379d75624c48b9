#pragma once

#include "ui/toolkit/widgets/LookAndFeel.h"

namespace ui {

// The light grey look: one colour per LookAndFeelColor.
class DefaultLookAndFeel : public LookAndFeel {
 public:
  DefaultLookAndFeel();

  // Opaque white, with a warning, for an index past the table.
  Color getColor(unsigned int index) const override;
  // Refused with a warning past the table.
  void setColor(unsigned int index, Color const& color);

 private:
  Color colors_[LOOK_AND_FEEL_COLOR__count];
};

}  // namespace ui
