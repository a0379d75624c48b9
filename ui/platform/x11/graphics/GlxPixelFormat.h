#pragma once
// Pixel-format attribute lists (ui::Context codes) as GLX frame-buffer configurations.

#include <GL/glx.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace ui::x11 {

// Where each attribute of the zero-terminated list starts, followed by the index of the
// terminator: element k is where the list ends when only k attributes are kept.
std::vector<std::size_t> findAttributeBoundaries(int const* attributes);

// The GLX attribute list for the codes in attributes[0, end): `drawableBit` is
// GLX_WINDOW_BIT or GLX_PBUFFER_BIT. Codes that take a value consume the following word.
std::vector<int> translatePixelFormat(int const* attributes, std::size_t end, int drawableBit);

// Offers `use` the best configuration for the list, then for the list without its last
// attribute, and so on, until `use` accepts one; each failure is logged. `preferredDepth`
// (0 for none) favours configurations whose visual has that depth. False when even the
// empty list fails.
bool findPixelFormat(Display* display, int screen, int const* attributes, int drawableBit, int preferredDepth,
                     std::function<bool(GLXFBConfig)> const& use);

}  // namespace ui::x11
