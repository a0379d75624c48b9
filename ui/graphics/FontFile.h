#pragma once

#include "ui/graphics/Font.h"

namespace ui {

// A font read from a file rather than found by family name.
class FontFile : public Font {
 public:
  FontFile(char const* path, char const* family, int style, int size);

  bool operator==(Font const& other) const override;
  // A font file of the same path and family.
  util::Ref<Font> deriveFont(int style, int size) const override;

  char const* getPath() const { return path_.c_str(); }

 private:
  std::string path_;
};

}  // namespace ui
