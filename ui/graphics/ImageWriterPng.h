#pragma once

namespace ui {

class BufferedImage;

// Writes 8-bit RGBA PNG files: for screenshots of rendered frames and for tests that need
// image files.
class ImageWriterPng {
 public:
  // Rows top first, 4 bytes per pixel, no padding. False (with a log line) when the file
  // cannot be written.
  static bool writeRgba(char const* path, int width, int height, unsigned char const* rgba);
  // Each pixel as sRGBA, components clamped to 0..1 and rounded to 8 bits.
  static bool write(char const* path, BufferedImage& image);
};

}  // namespace ui
