#pragma once
// Runs the desktop's dialog tool (zenity, else kdialog) as a child process for the file
// and colour panels, and reads its answer from its standard output while the run loop's
// modal run serves the toolkit's windows. The tool gets an argument vector, never a shell
// line, so paths and titles cannot become commands. The child is always reaped.
//
// With neither tool installed the panels act as cancelled; that is logged once, and again
// only after a tool has run in between.
//
// Known limits: the answer is the first line of the tool's output; nothing can cancel a
// panel from the program's side, so show() lasts as long as the user takes.
//
// Thread contract: user-interface thread; blocks it in RunLoop::runModal until the tool
// has exited. Answers nothing off that thread (logged).

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class DialogTool {
 public:
  DialogTool() = delete;

  enum Kind {
    DIALOG_TOOL_ZENITY = 0,
    DIALOG_TOOL_KDIALOG = 1,
  };

  // The first line the tool printed (empty when it printed nothing, as on cancel); nothing
  // when no tool could be started. `arguments` gives the arguments after the program name.
  static std::optional<std::string> run(std::function<std::vector<std::string>(Kind)> const& arguments);
};

}  // namespace ui
