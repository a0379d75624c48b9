// The colour panel on Linux: the desktop's dialog tool (see DialogTool). Its answers are
// "rgb(r,g,b)", "rgba(r,g,b,a)" (components 0 to 255, alpha 0 to 1) or "#rrggbb".

#include "ui/toolkit/widgets/dialogs/ColorPicker.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ui/platform/linux/toolkit/DialogTool.h"
#include "util/Log.h"

namespace ui {

namespace {

int toByte(float component) {
  return static_cast<int>(std::clamp(component, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::optional<Color> parseColor(std::string const& text) {
  int red = 0;
  int green = 0;
  int blue = 0;
  float alpha = 1.0f;
  int consumed = 0;
  bool parsed = false;
  if (text.rfind("rgba(", 0) == 0) {
    parsed = std::sscanf(text.c_str(), "rgba(%d,%d,%d,%f)%n", &red, &green, &blue, &alpha, &consumed) == 4;
  } else if (text.rfind("rgb(", 0) == 0) {
    parsed = std::sscanf(text.c_str(), "rgb(%d,%d,%d)%n", &red, &green, &blue, &consumed) == 3;
  } else if (text.size() == 7 && text[0] == '#') {
    unsigned int rgb = 0;
    parsed = std::sscanf(text.c_str(), "#%6x%n", &rgb, &consumed) == 1;
    red = static_cast<int>(rgb >> 16);
    green = static_cast<int>((rgb >> 8) & 0xFF);
    blue = static_cast<int>(rgb & 0xFF);
  }
  if (!parsed || consumed != static_cast<int>(text.size())) {
    return std::nullopt;
  }
  auto const unit = [](int byte) { return std::clamp(byte, 0, 255) / 255.0f; };
  return Color(unit(red), unit(green), unit(blue), std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace

ColorPicker::Result ColorPicker::pick(Color& color) {
  char initial[64];
  std::snprintf(initial, sizeof initial, "rgba(%d,%d,%d,%g)", toByte(color.getRed()),
                toByte(color.getGreen()), toByte(color.getBlue()),
                static_cast<double>(std::clamp(color.getAlpha(), 0.0f, 1.0f)));
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", toByte(color.getRed()), toByte(color.getGreen()),
                toByte(color.getBlue()));
  std::optional<std::string> const answer = DialogTool::run([&](DialogTool::Kind kind) {
    if (kind == DialogTool::DIALOG_TOOL_ZENITY) {
      return std::vector<std::string>{"--color-selection", std::string("--color=") + initial};
    }
    return std::vector<std::string>{"--getcolor", "--default", hex};
  });
  if (!answer) {
    return COLOR_PICKER_UNAVAILABLE;
  }
  if (answer->empty()) {
    return COLOR_PICKER_CANCELLED;
  }
  std::optional<Color> const chosen = parseColor(*answer);
  if (!chosen) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "ColorPicker: the answer \"" << *answer << "\" is not a colour; the colour is kept.";
    }
    return COLOR_PICKER_CANCELLED;
  }
  color = *chosen;
  return COLOR_PICKER_CHOSEN;
}

}  // namespace ui
