#pragma once
// The platform's file panel behind ui::FileDialog: one modal question, "which file?".
//
// Thread contract: user-interface thread; blocks it in the run loop's modal run
// (RunLoop::runModal), which keeps serving the toolkit's windows and timers meanwhile.

#include <optional>
#include <string>

namespace ui {

class FileChooser {
 public:
  FileChooser() = delete;

  // The chosen path; nothing when the user cancels or no panel is available (logged).
  // `directory` (null or empty for the platform's choice) is where the panel starts.
  static std::optional<std::string> choose(char const* title, char const* directory, bool save);
};

}  // namespace ui
