#pragma once
// Screenshots as PNG files.

#include <string>
#include <vector>

namespace zuva {

// Writes 8-bit RGB rows as a PNG file; false with the reason in `error`.
bool write_png(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height,
               std::string& error);

}  // namespace zuva
