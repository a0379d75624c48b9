#pragma once
// The process-wide look-and-feel: the colours that components and their delegates read when
// they are created, installed or painted. A replaced colour or look-and-feel affects only
// later readers.
//
// Thread contract: getLookAndFeel and setLookAndFeel may be called from any thread; they
// take a process-wide non-recursive lock for the pointer exchange only and never block
// otherwise. The look-and-feel objects themselves are used on the user-interface thread.

#include "ui/color/Color.h"
#include "ui/core/Object.h"

namespace ui {

// Entries of the colour table, by what they colour.
enum LookAndFeelColor : unsigned int {
  // Buttons and combo boxes; the face of an enabled, unselected check box.
  LOOK_AND_FEEL_COLOR_BUTTON_BACKGROUND = 0,
  LOOK_AND_FEEL_COLOR_CHECK_BOX_DISABLED_FACE = 1,
  LOOK_AND_FEEL_COLOR_CHECK_BOX_SELECTED_FACE = 2,
  LOOK_AND_FEEL_COLOR_BUTTON_BORDER = 3,
  LOOK_AND_FEEL_COLOR_BUTTON_DISABLED_BORDER = 4,
  // The default background of every component.
  LOOK_AND_FEEL_COLOR_BACKGROUND = 5,
  // The default foreground of every component.
  LOOK_AND_FEEL_COLOR_FOREGROUND = 6,
  LOOK_AND_FEEL_COLOR_DISABLED_TEXT = 7,
  LOOK_AND_FEEL_COLOR_TEXT_FIELD_BACKGROUND = 8,
  LOOK_AND_FEEL_COLOR_TEXT_FIELD_FRAME = 9,
  LOOK_AND_FEEL_COLOR_TEXT_FIELD_SHADOW = 10,
  LOOK_AND_FEEL_COLOR_TEXT = 11,
  // Selection and focus highlight.
  LOOK_AND_FEEL_COLOR_SELECTION = 12,
  LOOK_AND_FEEL_COLOR_TOOL_TIP_BACKGROUND = 13,
  LOOK_AND_FEEL_COLOR_TOOL_TIP_TEXT = 14,
  LOOK_AND_FEEL_COLOR__count = 15
};

class LookAndFeel : public Object {
 public:
  // `index` is a LookAndFeelColor.
  virtual Color getColor(unsigned int index) const = 0;

  // Borrowed: valid until the look-and-feel is replaced. A DefaultLookAndFeel is made on
  // first use.
  static LookAndFeel* getLookAndFeel();
  // Retains the new look-and-feel and releases the old one; null is refused.
  static void setLookAndFeel(LookAndFeel* lookAndFeel);
};

}  // namespace ui
