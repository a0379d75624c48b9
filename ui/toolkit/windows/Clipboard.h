#pragma once
// The system's text clipboard (on X11 the CLIPBOARD selection). Text is 8-bit; other
// programs' text is taken as UTF-8 or Latin-1 bytes as they offer it.
//
// Thread contract: user-interface thread only. getText may block for up to one second
// while another program answers; setText does not block beyond a round trip to the server.
//
// Known limits: only text; no large (incremental) transfers. The text we put there stays
// available to other programs only while a panel or window of ours is open.

#include <string>

namespace ui {

class Clipboard {
 public:
  Clipboard() = delete;

  // An owned copy; empty when the clipboard holds no text or cannot be read.
  static std::string getText();
  // Null counts as the empty text.
  static void setText(char const* text);
};

}  // namespace ui
