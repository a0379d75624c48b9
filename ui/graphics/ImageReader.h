#pragma once

#include <memory>
#include <string>

#include "util/Ref.h"

namespace ui {

class BaseMultiResolutionImage;
class BufferedImage;

// Reads an image file. PNG is the one format.
class ImageReader {
 public:
  // Null when the path has no '.', or the file cannot be opened or is not a PNG file.
  // Nothing is logged, so a missing optional file stays quiet.
  static std::unique_ptr<ImageReader> createImageReader(char const* path);

  // The image at `path` together with its "@2x" variant when that file exists; null when
  // the image itself cannot be read.
  static util::Ref<BaseMultiResolutionImage> readResolutionVariants(char const* path);
  // "@2x" inserted before the last '.' of the path, or appended when there is none.
  static std::string getVariantPath(char const* path);

  virtual ~ImageReader() = default;

  char const* getFileName() const { return fileName_.c_str(); }
  // A new image, or null (with a log line for a damaged file).
  virtual util::Ref<BufferedImage> read() = 0;

 protected:
  explicit ImageReader(char const* fileName) : fileName_(fileName) {}

 private:
  std::string fileName_;
};

}  // namespace ui
