#include "ui/ImageReader.h"

#include <cstring>
#include <vector>

#include "ui/BaseMultiResolutionImage.h"
#include "ui/BufferedImage.h"
#include "ui/ImageReaderPng.h"

namespace ui {

std::unique_ptr<ImageReader> ImageReader::createImageReader(char const* path) {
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

BufferedImage* readImage(char const* path) {
  std::unique_ptr<ImageReader> reader = ImageReader::createImageReader(path);
  return reader ? reader->read() : nullptr;
}

}  // namespace

BaseMultiResolutionImage* ImageReader::readResolutionVariants(char const* path) {
  BufferedImage* image = readImage(path);
  if (!image) {
    return nullptr;
  }
  std::vector<Image*> variants{image};
  if (BufferedImage* variant = readImage(getVariantPath(path).c_str())) {
    variants.push_back(variant);
  }
  auto* result = new BaseMultiResolutionImage(variants);
  for (Image* variant : variants) {
    util::release(variant);
  }
  return result;
}

}  // namespace ui
