// The file panel on Linux: the desktop's dialog tool (see DialogTool).

#include "ui/toolkit/widgets/dialogs/FileChooser.h"

#include "ui/platform/linux/toolkit/DialogTool.h"

namespace ui {

std::optional<std::string> FileChooser::choose(char const* title, char const* directory, bool save) {
  std::string start;
  if (directory != nullptr && directory[0] != '\0') {
    start = directory;
    // A trailing slash makes the tools open the directory instead of preselecting its name.
    if (start.back() != '/') {
      start += '/';
    }
  }
  std::optional<std::string> const answer = DialogTool::run([&](DialogTool::Kind kind) {
    std::vector<std::string> arguments;
    if (kind == DialogTool::DIALOG_TOOL_ZENITY) {
      arguments.push_back("--file-selection");
      if (save) {
        arguments.push_back("--save");
      }
      if (title != nullptr && title[0] != '\0') {
        arguments.push_back(std::string("--title=") + title);
      }
      if (!start.empty()) {
        arguments.push_back("--filename=" + start);
      }
    } else {
      arguments.push_back(save ? "--getsavefilename" : "--getopenfilename");
      arguments.push_back(start.empty() ? "." : start);
      if (title != nullptr && title[0] != '\0') {
        arguments.push_back("--title");
        arguments.push_back(title);
      }
    }
    return arguments;
  });
  if (!answer || answer->empty()) {
    return std::nullopt;
  }
  return answer;
}

}  // namespace ui
