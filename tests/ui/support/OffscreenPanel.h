#pragma once
// A native panel on an off-screen view for GUI tests of the repaint machinery: attached, so it
// has its Global (with asynchronous painting on) and paints through its repaint manager, with
// one Swatch filling its content pane. Needs an X server with Mesa (the test command starts
// Xvfb); without one the test fails, it never skips.

#include <atomic>
#include <cstdint>
#include <vector>

#include "tests/ui/support/OffscreenGl.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/OffscreenPanelView.h"
#include "util/Ref.h"

namespace ui {
class RepaintManager;
}

namespace test {

// Fills itself with its background colour and counts how often it is painted (recorded).
// Layouts may make it as large as they like.
class Swatch : public ui::Component {
 public:
  Swatch() { setMaximumSize(ui::Dimension(ui::Dimension::MAX_WIDTH, ui::Dimension::MAX_HEIGHT)); }

  int getPaintCount() const { return paints_.load(); }

 protected:
  void paintComponent(ui::Graphics& g) override;

 private:
  std::atomic<int> paints_{0};
};

class OffscreenPanel {
 public:
  // width x height units at `scale` device pixels per unit. Check ready() (with ASSERT_TRUE)
  // before use: it records a failure when there is no X server or no context.
  OffscreenPanel(int width, int height, double scale = 1);
  // Takes the tree off the view (which stops its painting), then lets panel and view go.
  ~OffscreenPanel();
  OffscreenPanel(OffscreenPanel const&) = delete;
  OffscreenPanel& operator=(OffscreenPanel const&) = delete;

  bool ready() const { return ready_; }
  ui::NativePanel& panel() { return *panel_; }
  ui::OffscreenPanelView& view() { return *view_; }
  Swatch& swatch() { return *swatch_; }
  ui::RepaintManager& repaintManager();

  // A device pixel of the last frame shown.
  Pixel pixelAt(int x, int y);

 private:
  util::Ref<ui::OffscreenPanelView> view_;
  util::Ref<ui::NativePanel> panel_;
  util::Ref<Swatch> swatch_;
  int width_;
  bool ready_ = false;
};

}  // namespace test
