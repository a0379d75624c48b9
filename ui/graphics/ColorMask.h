#pragma once

namespace ui {

// Which channels drawing writes.
struct ColorMask {
  bool red = true;
  bool green = true;
  bool blue = true;
  bool alpha = true;

  bool operator==(ColorMask const&) const = default;
};

}  // namespace ui
