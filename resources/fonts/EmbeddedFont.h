#pragma once
// TrueType files compiled into the program (see CMakeLists.txt beside this file).

#include <cstddef>

namespace ui {

struct EmbeddedFont {
  unsigned char const* data;
  std::size_t size;
};

extern EmbeddedFont const kFontDigital;
extern EmbeddedFont const kFontDigitalBold;
extern EmbeddedFont const kFontDigitalBoldItalic;
extern EmbeddedFont const kFontDigitalItalic;
extern EmbeddedFont const kFontMonospaced;
extern EmbeddedFont const kFontMonospacedBold;
extern EmbeddedFont const kFontMonospacedBoldItalic;
extern EmbeddedFont const kFontMonospacedItalic;
extern EmbeddedFont const kFontSansSerif;
extern EmbeddedFont const kFontSansSerifBold;
extern EmbeddedFont const kFontSansSerifBoldItalic;
extern EmbeddedFont const kFontSansSerifItalic;
extern EmbeddedFont const kFontSerif;
extern EmbeddedFont const kFontSerifBold;

}  // namespace ui
