/*
 * Reads the back buffer with OpenGL after glFinish and returns it as tightly packed RGBA rows, top
 * row first.
 */
#include "ui/graphics/FrameCapture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

namespace ui {

std::vector<std::uint8_t> FrameCapture::readBackBuffer(int width, int height) {
  // Negative sizes become 0, which gives an empty vector and copies no rows.
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::size_t const rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
  glFinish();
  glReadBuffer(GL_BACK);
  // Rows are read with no padding, width × 4 bytes each, as rowBytes assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // OpenGL counts rows from the bottom.
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    std::memcpy(&topDown[static_cast<std::size_t>(y) * rowBytes],
                &bottomUp[static_cast<std::size_t>(height - 1 - y) * rowBytes], rowBytes);
  }
  return topDown;
}

}  // namespace ui
