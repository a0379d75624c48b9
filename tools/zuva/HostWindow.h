#pragma once
// The top-level X11 window that hosts a plug-in's editor view the way a host's plug-in window
// does: a plain parent for the view's own child window, resized when the view asks, closed
// by the window manager's close button.
//
// Threads: the thread that opened it.

#include <memory>
#include <string>
#include <vector>

namespace zuva {

class HostWindow {
 public:
  // Null with the reason in `error` when there is no X server.
  static std::unique_ptr<HostWindow> open(int width, int height, const std::string& title,
                                          std::string& error);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  // The X window identifier a view attaches to ("X11EmbedWindowID").
  unsigned long getId() const;
  // The X connection's socket, for a poll() beside the run loop's.
  int getConnectionFd() const;

  void resize(int width, int height);
  // Handles what the server sent; false once the user closed the window.
  bool handleEvents();
  // Waits until the server has handled every request made so far.
  void sync();
  // The window's pixels with its children as shown, as 8-bit RGB rows; false when the server
  // refuses (window unmapped or off screen).
  bool capture(std::vector<unsigned char>& rgb, int& width, int& height);

 private:
  struct State;
  explicit HostWindow(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace zuva
