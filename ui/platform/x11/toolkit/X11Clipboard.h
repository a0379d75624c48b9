#pragma once
// The CLIPBOARD selection on X11: a hidden input-only window owns the selection while we
// hold text, answers other clients' requests for TARGETS, UTF8_STRING, STRING and TEXT,
// and asks the owner for UTF8_STRING (then STRING) when another client holds it.
//
// The owner lives with the shared connection: it holds no user reference of its own, so
// when the last panel or window lets the connection go the selection is given up with it.
//
// Thread contract: user-interface thread only. read() blocks for at most one second while
// the owning client answers; other events stay queued for the connection meanwhile.
//
// Known limits: no INCR transfers either way; text larger than one request is refused.

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "ui/platform/x11/toolkit/X11Connection.h"

namespace ui::x11 {

class X11Clipboard final : private X11Connection::WindowHandler, private X11Connection::CloseListener {
 public:
  // The clipboard of `connection`, made on first use.
  static X11Clipboard& of(X11Connection& connection);

  // Owns the selection with a copy of `text`.
  void write(std::string text);
  // Our own copy while we own the selection, else the owner's text; nothing when no client
  // owns it, the owner refuses both targets or does not answer within a second.
  std::optional<std::string> read();

 private:
  explicit X11Clipboard(X11Connection& connection);
  ~X11Clipboard();

  void handleEvent(XEvent& event) override;
  void finishEvents() override {}
  void connectionClosing() override;

  void answer(XSelectionRequestEvent const& request);
  // False when the target could not be given.
  bool store(::Window requestor, Atom property, Atom target);
  std::optional<std::string> convert(Atom target);

  X11Connection& connection_;
  Display* display_;
  ::Window window_;
  Atom clipboard_;
  Atom targets_;
  Atom utf8String_;
  Atom text_;
  Atom transfer_;
  Atom incr_;
  std::optional<std::string> owned_;
};

}  // namespace ui::x11
