#pragma once
// The seam under ui::VideoTimer: a callback on every refresh of the display, on a thread of
// the link's own. Implementations live under ui/platform/<name>/.
//
// Thread contract: start() and stop() from any thread but the link's own; stop() blocks
// until the callback in progress has returned, so never call it while holding a lock that
// the callback takes.

#include <functional>
#include <memory>

namespace ui {

class DisplayLink {
 public:
  using Callback = std::function<void()>;

  // Starts calling `callback`; null (logged with the platform's error code) when the link
  // cannot start. The callback, and whatever it holds, lives as long as the link's thread.
  static std::unique_ptr<DisplayLink> start(Callback callback);

  // Stops as stop() does. On the link's own thread, where it cannot wait, the thread ends
  // once the callback in progress returns.
  virtual ~DisplayLink() = default;

  // No callback starts after this returns. Refused (logged) on the link's own thread.
  virtual void stop() = 0;
};

}  // namespace ui
