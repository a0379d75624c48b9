#include "tools/zuva/EditorOptions.h"

#include <cmath>
#include <cstdlib>

namespace zuva {

namespace {

// A finite number within [low, high], or nothing.
std::optional<double> parseNumber(const std::string& text, double low, double high) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value) || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string editor_usage() {
  return "usage: zuva editor [FILE] [--screenshot FILE.png [--at SECONDS]] [--scale FACTOR]\n"
         "                   [--speed FACTOR] [--bundle PATH.vst3]\n"
         "\n"
         "Opens the TAMSO Zuva editor in a window of its own, loading the plug-in bundle as a host\n"
         "does, and streams FILE (without one, a 1 kHz tone at -23 dBFS) through it, so the meters\n"
         "follow the programme as they would in a host. The meter measures until reset, so the whole\n"
         "file counts however long it is; when the editor closes (or the screenshot is written) its\n"
         "readings are printed in the form of zuva measure.\n"
         "\n"
         "  --screenshot FILE.png  writes the editor as it looks at --at seconds of programme (or at\n"
         "                         the end of the file) and exits; streams as fast as it can\n"
         "  --at SECONDS           the programme time of the screenshot\n"
         "  --scale FACTOR         the host's content scale, 1 to 4 (2 for a 4K screen)\n"
         "  --speed FACTOR         streaming pace in times real time (default 1; 0: as fast as it\n"
         "                         goes)\n"
         "  --bundle PATH.vst3     the bundle to load (default: the build's, else ~/.vst3's)\n"
         "\n"
         "An X server is needed (xvfb-run will do for a screenshot).\n";
}

std::optional<EditorOptions> parse_editor_options(const std::vector<std::string>& arguments,
                                                  std::string& error) {
  EditorOptions options;
  if (arguments.empty() || arguments[0] != "editor") {
    error = "the command is \"editor\"";
    return std::nullopt;
  }
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto value = [&]() -> const std::string* {
      if (i + 1 >= arguments.size()) {
        error = argument + " needs a value";
        return nullptr;
      }
      return &arguments[++i];
    };
    const auto number = [&](double low, double high) -> std::optional<double> {
      const std::string* text = value();
      if (!text) {
        return std::nullopt;
      }
      std::optional<double> parsed = parseNumber(*text, low, high);
      if (!parsed) {
        error = argument + " takes a number from " + std::to_string(low) + " to " + std::to_string(high);
      }
      return parsed;
    };
    if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--screenshot" || argument == "--bundle") {
      const std::string* path = value();
      if (!path) {
        return std::nullopt;
      }
      (argument == "--screenshot" ? options.screenshot : options.bundle) = *path;
    } else if (argument == "--at" || argument == "--scale" || argument == "--speed") {
      const bool at = argument == "--at";
      const bool scale = argument == "--scale";
      const std::optional<double> parsed = at ? number(0.0, 1e7) : scale ? number(1.0, 4.0) : number(0.0, 1000.0);
      if (!parsed) {
        return std::nullopt;
      }
      (at ? options.at : scale ? options.scale : options.speed) = *parsed;
    } else if (!argument.empty() && argument[0] == '-' && argument != "-") {
      error = "unknown option " + argument;
      return std::nullopt;
    } else if (options.file.empty()) {
      options.file = argument;
    } else {
      error = "one file at a time";
      return std::nullopt;
    }
  }
  if (options.at >= 0.0 && options.screenshot.empty()) {
    error = "--at goes with --screenshot";
    return std::nullopt;
  }
  return options;
}

}  // namespace zuva
