/*
 * Boxes an int and formats its decimal text once, at construction, for toString.
 */
#include "ui/core/Integer.h"

namespace ui {

Integer::Integer(int value) : value_(value), text_(std::to_string(value)) {}

}  // namespace ui
