#pragma once

#include "resources/fonts/EmbeddedFont.h"

namespace ui::detail {

// The font data compiled into the program for an exact family name and style, or null.
EmbeddedFont const* findBuiltinFont(char const* family, int style);

}  // namespace ui::detail
