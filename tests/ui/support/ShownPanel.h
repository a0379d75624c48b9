#pragma once
// A native panel on screen for end-to-end GUI tests: a top-level window of the test X
// server filled by the panel, served by the toolkit's run loop, with input injected through
// XTest from a second connection, as a user's input would arrive. Needs Xvfb with Mesa's
// llvmpipe renderer; without them the test fails, it never skips.
//
// Injected input is settled deterministically: the injecting connection is synced (the
// server has made the events), then the panel's connection (they are in its queue), then
// the loop dispatches them.

#include <memory>

#include "tests/ui/support/OffscreenGl.h"
#include "ui/core/RunLoop.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "util/Ref.h"

// Xlib stays out of this header: its macros (None) break GoogleTest's templates.
struct _XDisplay;
namespace ui::x11 {
class X11TopLevelWindow;
}

namespace test {

class ShownPanel {
 public:
  // A window of width x height panel units at `scale` view points per unit and
  // `backingScale` pixels per view point. Check ready() with ASSERT_TRUE before use.
  ShownPanel(int width, int height, double scale = 1, double backingScale = 1);
  ~ShownPanel();
  ShownPanel(ShownPanel const&) = delete;
  ShownPanel& operator=(ShownPanel const&) = delete;

  bool ready() const { return ready_; }
  ui::NativePanel& panel() { return *panel_; }
  ui::Container& content() { return *panel_->getContentPane(); }
  ui::x11::X11TopLevelWindow& window() { return *window_; }
  ui::RunLoop& loop() { return *loop_; }

  // Shows the panel: attaches it to the window and waits for its first frame. The pointer
  // is parked off the window first, so the test's first move is seen as one.
  bool show();
  // Waits until a frame recorded after every change made so far is on screen (at most
  // kGuiPatience).
  bool waitForFrame();
  // What the window shows.
  Frame readPixels() const;

  // Pointer to the centre of `c` plus `offset` (panel units), through XTest.
  void movePointerTo(ui::Component const& c, ui::Point const& offset = ui::Point());
  void pressButton(unsigned int button, bool down);
  void pressKey(unsigned int x11KeyCode, bool down);
  // Press and release.
  void click(unsigned int button) {
    pressButton(button, true);
    pressButton(button, false);
  }
  void tapKey(unsigned int x11KeyCode) {
    pressKey(x11KeyCode, true);
    pressKey(x11KeyCode, false);
  }
  // Delivers everything injected so far (see above).
  void settle();

 private:
  struct DisplayCloser {
    void operator()(_XDisplay* display) const;
  };

  bool ready_ = false;
  ui::RunLoop* loop_ = nullptr;
  std::unique_ptr<ui::x11::X11TopLevelWindow> window_;
  util::Ref<ui::NativePanel> panel_;
  std::unique_ptr<_XDisplay, DisplayCloser> input_;
};

}  // namespace test
