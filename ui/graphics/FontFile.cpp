/*
 * Implements a font tied to a file path: equality also needs a font file with the same path, and
 * derived fonts keep that path.
 */
#include "ui/graphics/FontFile.h"

namespace ui {

FontFile::FontFile(char const* path, char const* family, int style, int size)
    : Font(family, style, size), path_(path ? path : "") {}

bool FontFile::operator==(Font const& other) const {
  auto const* file = dynamic_cast<FontFile const*>(&other);
  return file && path_ == file->path_ && Font::operator==(other);
}

util::Ref<Font> FontFile::deriveFont(int style, int size) const {
  return util::Ref<Font>::adopt(new FontFile(getPath(), getFamily(), style, size));
}

}  // namespace ui
