#pragma once

#include <memory>

#include "ui/core/Object.h"
#include "ui/graphics/FontMetrics.h"
#include "ui/graphics/LineMetrics.h"
#include "util/Ref.h"

namespace ui {

class Font;
class FontRenderer;
class GlyphVector;

namespace detail {
struct FaceData;
}

// Opens each font face once at one backing scale, renders the glyphs of the codes 0 to 127
// and derives their metrics; keeps the 256 most recently used glyph vectors.
//
// Thread contract: every operation may be called from any thread. The face table and the
// glyph-vector list each have their own lock; a face load holds the first for its whole
// length. Faces are never dropped while the cache lives.
class FontCache : public Object {
 public:
  static constexpr unsigned int GLYPH_VECTOR_CAPACITY = 256;

  // Gives a glyph vector's reference back through the cache that made it, which it keeps
  // alive until then.
  class GlyphVectorRelease {
   public:
    GlyphVectorRelease() = default;
    explicit GlyphVectorRelease(FontCache* cache) : cache_(cache) {}
    void operator()(GlyphVector* glyphVector) const;

   private:
    util::Ref<FontCache> cache_;
  };
  // A glyph vector with the reference its holder owns.
  using HeldGlyphVector = std::unique_ptr<GlyphVector, GlyphVectorRelease>;

  // Glyphs are rendered for `scale` device pixels per logical unit; a scale that is not
  // positive counts as 1.
  explicit FontCache(float scale);
  ~FontCache() override;

  // Loads on first use. Null when the face cannot be loaded; the next request tries again.
  detail::FaceData const* getFace(Font const& font);
  // All zero without a face.
  FontMetrics getFontMetrics(Font const& font);
  LineMetrics getLineMetrics(Font const& font);

  // Null for a null text or without a face.
  HeldGlyphVector createGlyphVector(Font const& font, char const* text);
  unsigned int getGlyphVectorCount() const;

  // Never null: without a face the renderer has no glyphs.
  util::Ref<FontRenderer> createRenderer(Font* font);

 private:
  struct Tables;

  void releaseGlyphVector(GlyphVector* glyphVector);

  std::unique_ptr<Tables> tables_;
};

}  // namespace ui
