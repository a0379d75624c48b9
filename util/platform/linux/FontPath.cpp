// Installed fonts through fontconfig. Only exact names count: fontconfig would otherwise
// answer "Serif" with some substitute, and callers need to know the font is missing.

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "util/Paths.h"

namespace util {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

char* fileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) {
    return nullptr;
  }
  return strdup(reinterpret_cast<const char*>(file));
}

char* matchFamily(const char* name) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) {
    return nullptr;
  }
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) {
    return nullptr;
  }
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(family), name) == 0) {
      return fileOf(match.get());
    }
  }
  return nullptr;
}

char* listFullName(const char* name) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) {
    return nullptr;
  }
  FcPatternAddString(pattern.get(), FC_FULLNAME, reinterpret_cast<const FcChar8*>(name));
  std::unique_ptr<FcObjectSet, void (*)(FcObjectSet*)> objects(FcObjectSetBuild(FC_FILE, nullptr),
                                                               &FcObjectSetDestroy);
  if (!objects) {
    return nullptr;
  }
  std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> fonts(FcFontList(nullptr, pattern.get(), objects.get()),
                                                         &FcFontSetDestroy);
  if (!fonts || fonts->nfont == 0) {
    return nullptr;
  }
  return fileOf(fonts->fonts[0]);
}

}  // namespace

char* get_font_path(const char* fontName) {
  static std::once_flag initialised;
  static bool available = false;
  std::call_once(initialised, [] { available = FcInit() == FcTrue; });
  if (!available || !fontName || !*fontName) {
    return nullptr;
  }
  char* path = matchFamily(fontName);
  return path ? path : listFullName(fontName);
}

}  // namespace util
