/*
 * Wraps FileChooser. show() asks for a path and rebuilds both the file and the directory from the
 * answer.
 */
#include "ui/toolkit/widgets/dialogs/FileDialog.h"

#include <cstdlib>

#include "ui/toolkit/widgets/dialogs/FileChooser.h"
#include "util/Paths.h"

namespace ui {

// A null title is stored as an empty string, so c_str() is always valid in show().
FileDialog::FileDialog(char const* title, FileDialogMode mode) : title_(title ? title : ""), mode_(mode) {}

void FileDialog::setDirectory(char const* directory) {
  if (directory != nullptr) {
    directory_ = directory;
  } else {
    directory_.reset();
  }
}

void FileDialog::show() {
  file_ = FileChooser::choose(title_.c_str(), getDirectory(), mode_ == FILE_DIALOG_SAVE);
  // The directory is cleared before the answer is read, so after a cancel it is null as well.
  directory_.reset();
  if (file_) {
    // The part is a heap buffer, released below with std::free; when it is null the directory
    // stays unset.
    if (char* directory = util::get_path_part(file_->c_str())) {
      directory_ = directory;
      std::free(directory);
    }
  }
}

}  // namespace ui
