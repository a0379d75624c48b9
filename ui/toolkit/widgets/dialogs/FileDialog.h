#pragma once
// Asks the user for a file to open or save through the platform's file panel, run
// modally. After show() the file is the chosen path and the directory the chosen file's
// directory (with a trailing '/'); both are null when nothing was chosen.
//
// Known limits: setFile() does nothing, so a save panel cannot propose a name.
//
// Thread contract: user-interface thread; show() blocks it in the run loop's modal run,
// which keeps serving the toolkit's windows and timers.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/core/Object.h"

namespace ui {

enum FileDialogMode : std::uint32_t {
  FILE_DIALOG_OPEN = 0,
  FILE_DIALOG_SAVE = 1,
};

class FileDialog : public Object {
 public:
  explicit FileDialog(char const* title = nullptr, FileDialogMode mode = FILE_DIALOG_OPEN);

  FileDialogMode getMode() const { return mode_; }
  // Null when none is set.
  char const* getDirectory() const { return directory_ ? directory_->c_str() : nullptr; }
  // Copies the text; null clears it. The panel starts there when it is not empty.
  void setDirectory(char const* directory);
  // Null when none was chosen.
  char const* getFile() const { return file_ ? file_->c_str() : nullptr; }
  void setFile(char const*) {}
  void show();

 private:
  std::string title_;
  std::optional<std::string> directory_;
  std::optional<std::string> file_;
  FileDialogMode mode_;
};

}  // namespace ui
