/*
 * Picks a reader for a path, PNG being the only format, and loads a base image together with its
 * optional "@2x" file into one multi-resolution image.
 */
#include "ui/graphics/ImageReader.h"

#include <cstring>
#include <vector>

#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/ImageReaderPng.h"

namespace ui {

std::unique_ptr<ImageReader> ImageReader::createImageReader(char const* path) {
  // The signature check opens and reads the file once here; the reader opens it again when read is
  // called.
  if (!path || !std::strchr(path, '.') || !ImageReaderPng::hasPngSignature(path)) {
    return nullptr;
  }
  return std::make_unique<ImageReaderPng>(path);
}

std::string ImageReader::getVariantPath(char const* path) {
  std::string variant(path ? path : "");
  std::size_t const dot = variant.rfind('.');
  variant.insert(dot == std::string::npos ? variant.size() : dot, "@2x");
  return variant;
}

namespace {

util::Ref<BufferedImage> readImage(char const* path) {
  std::unique_ptr<ImageReader> reader = ImageReader::createImageReader(path);
  return reader ? reader->read() : nullptr;
}

}  // namespace

util::Ref<BaseMultiResolutionImage> ImageReader::readResolutionVariants(char const* path) {
  util::Ref<BufferedImage> const image = readImage(path);
  if (!image) {
    return nullptr;
  }
  // A missing or unreadable variant only leaves the result holding the base image alone.
  util::Ref<BufferedImage> const variant = readImage(getVariantPath(path).c_str());
  // The base image is listed first and the variant second.
  std::vector<Image*> variants{image.get()};
  if (variant) {
    variants.push_back(variant.get());
  }
  return util::Ref<BaseMultiResolutionImage>::adopt(new BaseMultiResolutionImage(variants));
}

}  // namespace ui
