#pragma once
// A plain top-level X window filled by one native panel, for tools and tests that show a
// panel outside a plug-in host. It keeps the panel at the window's size, notes the window
// manager's close request, and reads back what the window shows.
//
// Known limits: no decorations, types or transient owners are set; the toolkit's own
// windows and dialogs are ui::Window over X11NativeWindow.
//
// Thread contract: user-interface thread only (it lives on the shared X11Connection).

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/platform/x11/toolkit/X11Connection.h"
#include "util/Ref.h"

namespace ui {
class NativePanel;
}

namespace ui::x11 {

class X11TopLevelWindow : private X11Connection::WindowHandler {
 public:
  // A mapped window of width x height pixels; null (logged) without an X server.
  static std::unique_ptr<X11TopLevelWindow> create(char const* title, int width, int height);
  // Detaches the panel's view, then destroys the window.
  ~X11TopLevelWindow();
  X11TopLevelWindow(X11TopLevelWindow const&) = delete;
  X11TopLevelWindow& operator=(X11TopLevelWindow const&) = delete;

  // Embeds the panel's view so that it fills the window, and retains the panel. False
  // (logged) when the view cannot attach; a second panel is refused.
  bool setPanel(NativePanel* panel);

  ::Window getWindow() const { return window_; }
  Display* getDisplay() const { return connection_->getDisplay(); }
  bool isCloseRequested() const { return closeRequested_; }
  // Takes the input focus, which no window manager hands out under Xvfb.
  void focus();

  // What the window shows now, as RGBA bytes, top row first, alpha 255.
  struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
  };
  Pixels readPixels() const;

 private:
  X11TopLevelWindow(util::Ref<X11Connection> connection, ::Window window, int width, int height);

  void handleEvent(XEvent& event) override;
  void finishEvents() override {}
  // Gives the panel the window's whole area.
  void fitPanel();

  util::Ref<X11Connection> connection_;
  ::Window window_;
  Atom deleteWindow_;
  int width_;
  int height_;
  util::Ref<NativePanel> panel_;
  bool closeRequested_ = false;
};

}  // namespace ui::x11
