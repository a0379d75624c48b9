/*
 * Every Object describes itself as the empty string unless a subclass overrides toString.
 */
#include "ui/core/Object.h"

namespace ui {

std::string Object::toString() const {
  return std::string();
}

}  // namespace ui
