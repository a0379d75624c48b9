#pragma once
// "zuva editor [FILE] [options]": the plug-in's editor in a window of its own, fed with a file.

#include <optional>
#include <string>
#include <vector>

namespace zuva {

struct EditorOptions {
  bool help = false;
  std::string file;        // empty: the embedded tone
  std::string bundle;      // empty: the build's bundle, else the one in ~/.vst3
  std::string screenshot;  // empty: stay open until the window is closed
  double at = -1.0;        // programme seconds of the screenshot; below 0: the end of the file
  double scale = 1.0;      // the host's content scale
  double speed = -1.0;     // times real time; 0: as fast as it goes; below 0: the default
};

// The options (the first argument is "editor"), or nothing with the reason in `error`.
std::optional<EditorOptions> parse_editor_options(const std::vector<std::string>& arguments,
                                                  std::string& error);

// What "zuva editor --help" prints.
std::string editor_usage();

}  // namespace zuva
