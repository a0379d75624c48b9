#pragma once

#include "ui/graphics/ImageReader.h"

namespace ui {

// Decodes PNG files of every colour type and bit depth into 8-bit RGB or RGBA images. A file too
// short to hold the pixels its header declares (deflate packs at most 1032 bytes into one) is
// refused before they are allocated.
class ImageReaderPng : public ImageReader {
 public:
  // Larger images could not become textures, and their rows would cost gigabytes.
  static constexpr unsigned int MAX_DIMENSION = 16384;

  explicit ImageReaderPng(char const* fileName) : ImageReader(fileName) {}

  // True when the file starts with the PNG signature.
  static bool hasPngSignature(char const* path);

  util::Ref<BufferedImage> read() override;
};

}  // namespace ui
