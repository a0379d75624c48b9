/*
 * Implements the platform services by forwarding images to ImageReader and computing the main
 * display's resolution from its reported width.
 */
#include "ui/toolkit/windows/DefaultToolkit.h"

#include "ui/core/Truncate.h"
#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/ImageReader.h"
#include "ui/toolkit/detail/MainDisplay.h"

namespace ui {

util::Ref<Image> DefaultToolkit::createImage(char const* path) {
  return ImageReader::readResolutionVariants(path);
}

int DefaultToolkit::getScreenResolution() {
  detail::MainDisplayWidth const width = detail::getMainDisplayWidth();
  return getDotsPerInch(width.pixels, width.millimetres);
}

int DefaultToolkit::getDotsPerInch(int pixels, int millimetres) {
  if (millimetres <= 0) {
    return 72;
  }
  // 1920 pixels over 508 millimetres give 96.
  return truncateToInt(pixels * 25.4 / millimetres);
}

}  // namespace ui
