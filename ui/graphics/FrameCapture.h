#pragma once

#include <cstdint>
#include <vector>

namespace ui {

// Reads back what a frame drew, for screenshots and tests.
class FrameCapture {
 public:
  // The back buffer's width x height pixels as RGBA bytes, top row first, after waiting for
  // the drawing to finish. The context must be current and locked.
  static std::vector<std::uint8_t> readBackBuffer(int width, int height);
};

}  // namespace ui
