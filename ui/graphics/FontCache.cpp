/*
 * Loads FreeType faces on demand, keyed by family, style and size. Each face is kept for the life
 * of the cache together with its prerendered glyphs for codes 0 to 127 and its derived font and
 * line metrics. Glyph vectors built from a face sit in a most-recently-used list of bounded length
 * with its own lock, so face loads and vector lookups block separately. Vectors handed out carry a
 * deleter that holds a reference to the cache and gives the vector's reference back under the list
 * lock.
 */
#include "ui/graphics/FontCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include "ui/graphics/Font.h"
#include "ui/graphics/FontFile.h"
#include "ui/graphics/FontRenderer.h"
#include "ui/graphics/detail/BuiltinFonts.h"
#include "ui/graphics/detail/FontFace.h"
#include "ui/graphics/detail/FreeTypeGlyphVector.h"
#include "util/Log.h"
#include "util/Paths.h"
#include "util/Ref.h"

namespace ui {

using detail::FaceData;
using detail::FontKey;
using detail::FreeTypeGlyphVector;

namespace {

// Larger ems would need hundreds of megabytes of glyph bitmaps.
constexpr double kMaxEmPixels = 2048;

// One list entry: the font key and exact text the vector was built for, and the list's own
// reference to it.
struct GlyphVectorEntry {
  FontKey key;
  std::string text;
  util::Ref<FreeTypeGlyphVector> glyphVector;
};

// A null handle here makes loadFace refuse every face for this cache.
detail::LibraryHandle openLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    util::Log::log(util::LOG_LEVEL_ERROR, "Font: FreeType cannot start.");
    return nullptr;
  }
  return detail::LibraryHandle(library, FT_Done_FreeType);
}

void logWarning(char const* prefix, char const* family, char const* suffix) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << prefix << family << suffix;
  }
}

}  // namespace

detail::FontKey::FontKey(Font const& font)
    : family(font.getFamily()), style(font.getStyle()), size(font.getSize()) {}

struct FontCache::Tables {
  // Opened once per cache; every face in `faces` and every glyph vector is made with it.
  detail::LibraryHandle library = openLibrary();
  std::mutex faceMutex;
  std::map<FontKey, std::unique_ptr<FaceData>> faces;
  mutable std::mutex glyphVectorMutex;
  // Most recently used first.
  std::list<GlyphVectorEntry> glyphVectors;
  // Device pixels per logical unit. loadFace uses it to convert between FreeType pixels and
  // logical units.
  float scale = 1;

  FT_Face openFace(Font const& font);
  std::unique_ptr<FaceData> loadFace(Font const& font);
};

// Builtin faces are tried first and read from memory. Otherwise a FontFile opens its own path and
// any other font asks the system for its family's file. Returns null on any failure; FreeType's
// own errors are not logged.
FT_Face FontCache::Tables::openFace(Font const& font) {
  FT_Face face = nullptr;
  if (EmbeddedFont const* builtin = detail::findBuiltinFont(font.getFamily(), font.getStyle())) {
    FT_Open_Args args{};
    args.flags = FT_OPEN_MEMORY;
    args.memory_base = builtin->data;
    args.memory_size = static_cast<FT_Long>(builtin->size);
    return FT_Open_Face(library.get(), &args, 0, &face) == 0 ? face : nullptr;
  }
  // A system font is found by family alone; its style only tells cache entries apart.
  auto const* file = dynamic_cast<FontFile const*>(&font);
  // The system lookup returns a string that must be freed. A FontFile skips the lookup and leaves
  // the holder null.
  std::unique_ptr<char, decltype(&std::free)> installed(
      file ? nullptr : util::get_font_path(font.getFamily()), std::free);
  char const* path = file ? file->getPath() : installed.get();
  if (!path) {
    logWarning("Font: Failed to locate font file for '", font.getFamily(), "'.");
    return nullptr;
  }
  return FT_New_Face(library.get(), path, 0, &face) == 0 ? face : nullptr;
}

std::unique_ptr<FaceData> FontCache::Tables::loadFace(Font const& font) {
  if (!library) {
    return nullptr;
  }
  // Example: at scale 2, size 1100 gives 2200 em pixels, over the 2048 limit, so it is refused;
  // sizes below 1 are refused too.
  if (font.getSize() < 1 || font.getSize() * scale > kMaxEmPixels) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Font: Cannot use size " << font.getSize() << " for '" << font.getFamily() << "'.";
    }
    return nullptr;
  }
  auto data = std::make_unique<FaceData>();
  data->face = openFace(font);
  if (!data->face) {
    return nullptr;
  }
  // The size is set in 26.6 fixed point (size × 64) at scale × 72 dpi, so one point becomes scale
  // pixels: size 12 at scale 2 renders a 24-pixel em.
  auto const resolution = static_cast<FT_UInt>(scale * 72);
  if (FT_Set_Char_Size(data->face, 0, static_cast<FT_F26Dot6>(font.getSize()) * 64, resolution, resolution) !=
      0) {
    return nullptr;
  }

  // k turns 26.6 pixel values back into logical units: at scale 2 an advance of 1536 (24 pixels)
  // becomes 1536 / 128 = 12.
  double const k = 1 / (64.0 * scale);
  double widths[FontMetrics::CHARACTER_COUNT] = {};
  int maxAdvance = 0;
  int maxAscent = 0;
  int maxDescent = 0;
  for (FT_ULong c = 0; c < FontMetrics::CHARACTER_COUNT; ++c) {
    if (FT_Load_Char(data->face, c, FT_LOAD_RENDER) != 0 ||
        FT_Get_Glyph(data->face->glyph, &data->glyphs[c]) != 0) {
      // A face must cover every code; the glyphs loaded so far go with `data`.
      return nullptr;
    }
    FT_Glyph_Metrics const& metrics = data->face->glyph->metrics;
    widths[c] = metrics.horiAdvance * k;
    int const bearingY = static_cast<int>(metrics.horiBearingY * k);
    maxAdvance = std::max(maxAdvance, static_cast<int>(metrics.horiAdvance * k));
    maxAscent = std::max(maxAscent, bearingY);
    // Max descent is the part of the glyph below the baseline, kept positive. Each value is
    // truncated per glyph before the maximum is taken.
    maxDescent = std::max(maxDescent, static_cast<int>(metrics.height * k) - bearingY);
  }

  FT_Size_Metrics const& size = data->face->size->metrics;
  double const ascent = size.ascender * k;
  // FreeType's descender is negative, so descent stays negative as FontMetrics expects. Leading is
  // what the line height leaves after ascent minus descent: height 14, ascent 11 and descent -3
  // leave 0.
  double const descent = size.descender * k;
  double const leading = size.height * k - ascent + descent;
  data->fontMetrics = FontMetrics(widths, static_cast<int>(ascent), static_cast<int>(descent),
                                  static_cast<int>(leading), maxAdvance, maxAscent, maxDescent);
  data->lineMetrics =
      LineMetrics(static_cast<float>(ascent), static_cast<float>(descent), static_cast<float>(leading));
  return data;
}

FontCache::FontCache(float scale) : tables_(std::make_unique<Tables>()) {
  // NaN, infinite, zero and negative scales all fall back to 1.
  tables_->scale = scale > 0 && std::isfinite(scale) ? scale : 1.0f;
}

FontCache::~FontCache() = default;

detail::FaceData const* FontCache::getFace(Font const& font) {
  // Map nodes do not move on insertion and none is erased, so the pointer returned stays valid
  // while the cache lives.
  std::lock_guard lock(tables_->faceMutex);
  FontKey key(font);
  auto found = tables_->faces.find(key);
  if (found != tables_->faces.end()) {
    return found->second.get();
  }
  std::unique_ptr<FaceData> data = tables_->loadFace(font);
  if (!data) {
    return nullptr;
  }
  return tables_->faces.emplace(std::move(key), std::move(data)).first->second.get();
}

FontMetrics FontCache::getFontMetrics(Font const& font) {
  FaceData const* face = getFace(font);
  return face ? face->fontMetrics : FontMetrics();
}

LineMetrics FontCache::getLineMetrics(Font const& font) {
  FaceData const* face = getFace(font);
  return face ? face->lineMetrics : LineMetrics();
}

void FontCache::GlyphVectorRelease::operator()(GlyphVector* glyphVector) const {
  cache_->releaseGlyphVector(glyphVector);
}

FontCache::HeldGlyphVector FontCache::createGlyphVector(Font const& font, char const* text) {
  if (!text) {
    return nullptr;
  }
  FontKey key(font);
  {
    std::lock_guard lock(tables_->glyphVectorMutex);
    auto& list = tables_->glyphVectors;
    // The search is linear over at most 256 entries. A hit moves to the front and gains a
    // reference for the caller, which the deleter later gives back.
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
      if (entry->key == key && entry->text == text) {
        list.splice(list.begin(), list, entry);
        util::retain(entry->glyphVector.get());
        return HeldGlyphVector(entry->glyphVector.get(), GlyphVectorRelease(this));
      }
    }
  }
  // The face and the vector are built outside the list lock, so other threads can use the list
  // meanwhile.
  FaceData const* face = getFace(font);
  if (!face) {
    return nullptr;
  }
  auto* glyphVector = new FreeTypeGlyphVector(tables_->library, *face, text);
  std::lock_guard lock(tables_->glyphVectorMutex);
  auto& list = tables_->glyphVectors;
  // Another thread may have built the same vector meanwhile.
  for (auto entry = list.begin(); entry != list.end(); ++entry) {
    if (entry->key == key && entry->text == text) {
      list.erase(entry);
      break;
    }
  }
  // The least recently used entry goes before the new one is added, so the list never exceeds
  // GLYPH_VECTOR_CAPACITY.
  if (list.size() >= GLYPH_VECTOR_CAPACITY) {
    list.pop_back();
  }
  // The caller keeps the reference it was born with; the list holds one of its own.
  list.push_front({std::move(key), text, util::Ref<FreeTypeGlyphVector>(glyphVector)});
  return HeldGlyphVector(glyphVector, GlyphVectorRelease(this));
}

void FontCache::releaseGlyphVector(GlyphVector* glyphVector) {
  // Only FreeType vectors are counted. The release takes the same lock as the retain on a hit, so
  // the two never interleave on one vector.
  if (auto* counted = dynamic_cast<FreeTypeGlyphVector*>(glyphVector)) {
    std::lock_guard lock(tables_->glyphVectorMutex);
    util::release(counted);
  }
}

unsigned int FontCache::getGlyphVectorCount() const {
  std::lock_guard lock(tables_->glyphVectorMutex);
  return static_cast<unsigned int>(tables_->glyphVectors.size());
}

util::Ref<FontRenderer> FontCache::createRenderer(Font* font) {
  return util::Ref<FontRenderer>::adopt(new FontRenderer(this, font));
}

}  // namespace ui
