/*
 * Tells whether a listener pointer is registered, by a linear scan comparing pointers.
 */
#include "ui/graphics/Image.h"

namespace ui {

bool Image::isImageListener(ImageListener* listener) const {
  for (unsigned int i = 0; i < listeners_.getListenerCount(); ++i) {
    if (listeners_.getListener(i) == listener) {
      return true;
    }
  }
  return false;
}

}  // namespace ui
