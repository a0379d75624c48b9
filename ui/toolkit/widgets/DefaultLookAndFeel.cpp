/*
 * Keeps one colour per LookAndFeelColor index in a fixed array that the constructor fills with
 * light-grey-theme values. getColor and setColor read and write that array directly. Any index at
 * or past LOOK_AND_FEEL_COLOR__count is turned away with a warning: getColor then answers with a
 * default-constructed Color, and setColor changes nothing.
 */
#include "ui/toolkit/widgets/DefaultLookAndFeel.h"

#include "util/Log.h"

namespace ui {

DefaultLookAndFeel::DefaultLookAndFeel() {
  colors_[LOOK_AND_FEEL_COLOR_BUTTON_BACKGROUND] = Color(0.96f, 0.96f, 0.96f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_CHECK_BOX_DISABLED_FACE] = Color(0.96f, 0.96f, 0.96f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_CHECK_BOX_SELECTED_FACE] = Color(1.0f, 1.0f, 1.0f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_BUTTON_BORDER] = Color(0.54f, 0.54f, 0.54f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_BUTTON_DISABLED_BORDER] = Color(0.72f, 0.72f, 0.72f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_BACKGROUND] = Color(0.93f, 0.93f, 0.93f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_FOREGROUND] = Color(0.0f, 0.0f, 0.0f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_DISABLED_TEXT] = Color(0.54f, 0.54f, 0.54f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_TEXT_FIELD_BACKGROUND] = Color(1.0f, 1.0f, 1.0f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_TEXT_FIELD_FRAME] = Color(0.8f, 0.8f, 0.8f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_TEXT_FIELD_SHADOW] = Color(0.3f, 0.3f, 0.3f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_TEXT] = Color(0.0f, 0.0f, 0.0f, 1.0f);
  colors_[LOOK_AND_FEEL_COLOR_SELECTION] = Color(0.72f, 0.84f, 0.97f, 0.8f);
  colors_[LOOK_AND_FEEL_COLOR_TOOL_TIP_BACKGROUND] = Color(0.99f, 0.97f, 0.77f, 1.0f);
  // Copied once at construction, so a later setColor on the foreground leaves the tool-tip text
  // colour as it was.
  colors_[LOOK_AND_FEEL_COLOR_TOOL_TIP_TEXT] = colors_[LOOK_AND_FEEL_COLOR_FOREGROUND];
}

Color DefaultLookAndFeel::getColor(unsigned int index) const {
  if (index >= LOOK_AND_FEEL_COLOR__count) {
    // The message is formatted only when warnings are reported.
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "DefaultLookAndFeel::getColor: no colour " << index << "; white instead.";
    }
    return Color();
  }
  return colors_[index];
}

void DefaultLookAndFeel::setColor(unsigned int index, Color const& color) {
  // The same bound as getColor, which keeps writes inside colors_.
  if (index >= LOOK_AND_FEEL_COLOR__count) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "DefaultLookAndFeel::setColor: no colour " << index << "; refused.";
    }
    return;
  }
  colors_[index] = color;
}

}  // namespace ui
