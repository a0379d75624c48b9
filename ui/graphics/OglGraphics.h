#pragma once

#include <memory>
#include <vector>

#include "ui/graphics/AbstractGraphics.h"
#include "ui/graphics/detail/PaintCopy.h"
#include "util/Ref.h"

namespace ui {

class Context;
class FontCache;
class FontRenderer;
class OglImageCache;

namespace detail {
class VertexBatch;
}

// Draws into the OpenGL context of one native panel with the fixed-function pipeline: the
// model-view matrix carries the transform (device scale included), a scissor box the clip,
// and immediate-mode batches of up to 4096 vertices the primitives. State setters compare
// against shadow copies, so redundant changes cost no OpenGL call.
//
// Thread contract: not for concurrent use. Every operation that issues OpenGL calls takes the
// context's (recursive) lock and expects the context to be current on the calling thread;
// the frame driver holds the lock around beginFrame ... endFrame.
class OglGraphics : public AbstractGraphics {
 public:
  // Retains the context; makes it current to set up OpenGL and clears it again.
  explicit OglGraphics(Context* context);
  // Makes the context current to delete the textures.
  ~OglGraphics() override;
  OglGraphics(OglGraphics const&) = delete;
  OglGraphics& operator=(OglGraphics const&) = delete;

  // Clears to transparent black and sets up a projection in device pixels.
  void beginFrame();
  // Sends what is still batched.
  void endFrame();
  // The backing store's pixel size and its scale from logical units. Rebuilds the fonts.
  // Makes the context current for the call when it is not.
  void setBackingSize(int width, int height, float scaleX, float scaleY);

  // Diagnostics, not used while painting. checkError: logs and answers whether OpenGL had an
  // error pending. checkState: whether OpenGL agrees with the shadow state (logs the first
  // mismatch).
  bool checkError();
  bool checkState();

  using AbstractGraphics::drawImage;
  using AbstractGraphics::drawLine;
  using AbstractGraphics::drawString;
  using AbstractGraphics::getFontMetrics;
  using AbstractGraphics::getLineMetrics;
  using AbstractGraphics::getStringBounds;
  using AbstractGraphics::setClip;

  void drawArc(int x, int y, int width, int height, int startAngle, int arcAngle) override;
  void drawImage(Image* image, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2,
                 int sy2) override;
  void drawLine(float x1, float y1, float x2, float y2) override;
  void drawPolygon(int const* xs, int const* ys, unsigned int count) override;
  void drawPolygon(float const* xs, float const* ys, unsigned int count) override;
  void drawPolyline(int const* xs, int const* ys, unsigned int count) override;
  void drawPolyline(float const* xs, float const* ys, unsigned int count) override;
  void drawRect(int x, int y, int width, int height) override;
  void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override;
  void drawString(char const* s, float x, float y) override;
  void fillArc(int x, int y, int width, int height, int startAngle, int arcAngle) override;
  void fillPolygon(int const* xs, int const* ys, unsigned int count) override;
  void fillPolygon(float const* xs, float const* ys, unsigned int count) override;
  void fillRect(int x, int y, int width, int height) override;
  void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override;
  Rectangle getClipBounds() const override;
  Color getColor() const override { return paint_.get().getColor(0, 0); }
  ColorMask getColorMask() const override { return colorMask_; }
  BlendFactor getDestinationBlendFactor() const override { return destinationBlendFactor_; }
  Font* getFont() const override { return font_.get(); }
  FontMetrics getFontMetrics(Font const& font) override;
  LineMetrics getLineMetrics(Font const& font) override;
  float getLineWidth() const override { return lineWidth_; }
  PaintPattern const* getPaintPattern() const override { return &paint_.get(); }
  BlendFactor getSourceBlendFactor() const override { return sourceBlendFactor_; }
  Rectangle getStringBounds(Font* font, char const* s) override;
  bool isClipEnabled() const override { return clipEnabled_; }
  bool isColorModulateEnabled() const override { return colorModulateEnabled_; }
  bool isLineSmoothingEnabled() const override { return lineSmoothingEnabled_; }
  void setBlendFactors(BlendFactor source, BlendFactor destination) override;
  void setClip(Rectangle const& clip) override;
  void setClipEnabled(bool enabled) override;
  void setColorMask(bool red, bool green, bool blue, bool alpha) override;
  void setColorModulateEnabled(bool enabled) override { colorModulateEnabled_ = enabled; }
  void setFont(Font* font) override;
  void setLineSmoothingEnabled(bool enabled) override;
  void setLineWidth(float width) override;
  void setPaintPattern(PaintPattern const& paint) override { paint_.set(paint); }

  DeviceConfiguration getDeviceConfiguration() override { return deviceConfiguration_; }
  AffineTransform getFontTransform() override { return fontTransform_; }
  AffineTransform getTransform() const override { return transform_; }
  void setTransform(AffineTransform const& transform) override;

 private:
  struct RendererList;

  template <typename T>
  void addPolygon(T const* xs, T const* ys, unsigned int count, int kind, unsigned int minimum);
  template <typename T>
  void addPolyline(T const* xs, T const* ys, unsigned int count);
  void addVertex(double x, double y, float u = 0, float v = 0);
  void addArc(int centerX, int centerY, int radiusX, int radiusY, int start, int extent);
  void addRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight);
  void applyLineWidth();
  void applyScissor();
  void refreshRenderer();
  FontRenderer* findRenderer(Font* font);

  util::Ref<Context> context_;
  util::Ref<Font> font_;
  util::Ref<FontRenderer> renderer_;
  std::unique_ptr<RendererList> renderers_;
  std::unique_ptr<OglImageCache> imageCache_;
  detail::PaintCopy paint_;
  AffineTransform fontTransform_;
  BlendFactor sourceBlendFactor_ = BLEND_FACTOR_SRC_ALPHA;
  BlendFactor destinationBlendFactor_ = BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
  ColorMask colorMask_;
  AffineTransform transform_;
  Rectangle clip_;
  std::unique_ptr<detail::VertexBatch> batch_;
  DeviceConfiguration deviceConfiguration_;
  float fontScale_ = 1;
  float lineWidth_ = 1;
  bool clipEnabled_ = false;
  bool colorModulateEnabled_ = false;
  bool lineSmoothingEnabled_ = true;
};

}  // namespace ui
