#include "ui/DefaultToolkit.h"

#include "ui/BaseMultiResolutionImage.h"
#include "ui/ImageReader.h"
#include "ui/Truncate.h"
#include "ui/detail/MainDisplay.h"

namespace ui {

Image* DefaultToolkit::getImage(char const* path) {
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
  return truncateToInt(pixels * 25.4 / millimetres);
}

}  // namespace ui
