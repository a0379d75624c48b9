#pragma once
// A panel view that draws into an off-screen buffer instead of a window: for tools, tests and
// benchmarks that bring a native panel's tree to pixels through the real repaint machinery
// with no window. attachTo() makes the buffer at the frame's size in device pixels (set the
// frame and backing scale first) and adds the panel's tree. Redraw requests are only counted:
// whoever plays the platform calls draw() to serve them.
//
// Thread contract: as PanelView; the rest on the user-interface thread. readPixels() takes the
// draw lock, so a frame being shown finishes first.
//
// Known limits: there is no screen, so screen conversions answer nothing; the buffer keeps
// the size it was made with when the frame changes later.

#include <cstdint>
#include <vector>

#include "ui/toolkit/windows/PanelView.h"

namespace ui {

class OffscreenPanelView : public PanelView {
 public:
  static util::Ref<OffscreenPanelView> create();

  // `parent` is ignored. False (logged) when no off-screen context can be had.
  bool attachTo(std::uintptr_t parent) override;
  void detach() override;

  std::optional<Point> convertFromScreen(Point const&) const override { return std::nullopt; }
  std::optional<Point> convertToScreen(Point const&) const override { return std::nullopt; }

  // What the platform does for a redraw request: paints the whole panel now.
  void draw() { drawRect(); }
  unsigned int getRedrawRequestCount() const { return redrawRequests_; }
  // The buffer's device pixels as RGBA bytes, top row first, as the last frame shown left
  // them; empty without a context.
  std::vector<std::uint8_t> readPixels();

 protected:
  std::unique_ptr<GlContext> createPlatformContext() override;
  bool isAttached() const override { return attached_; }
  void applyFrame(Rectangle const&) override {}
  void requestRedraw() override { ++redrawRequests_; }

 private:
  OffscreenPanelView() = default;

  Dimension bufferSize_;
  unsigned int redrawRequests_ = 0;
  bool attached_ = false;
};

}  // namespace ui
