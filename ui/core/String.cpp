#include "ui/core/String.h"

namespace ui {

String::String(char const* text) : text_(text ? text : "") {}

}  // namespace ui
