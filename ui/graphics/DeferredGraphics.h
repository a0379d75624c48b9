#pragma once

#include <memory>
#include <set>
#include <vector>

#include "ui/graphics/AbstractGraphics.h"
#include "util/Ref.h"

namespace ui {

// Records drawing and state calls as a list of commands, to be replayed once onto a real
// graphics later, possibly on another thread: the component tree is walked on the
// user-interface thread and OpenGL gets the whole frame in one burst. State calls that change
// nothing are filtered against a shadow state that starts as a new OglGraphics does, so the
// replay target must be in that state for the filtered values. Fonts, images and paints that
// commands refer to stay alive until the recorder is destroyed.
//
// Thread contract: no locks. Filled on one thread, then handed over whole and replayed on
// another; never filled and replayed at the same time.
class DeferredGraphics : public AbstractGraphics {
 public:
  // Kinds in the order of their codes.
  enum CommandKind : std::int32_t {
    COMMAND_DRAW_ARC,
    COMMAND_DRAW_IMAGE,
    COMMAND_DRAW_LINEF,
    COMMAND_DRAW_POLYGONF,
    COMMAND_DRAW_POLYGONI,
    COMMAND_DRAW_POLYLINEF,
    COMMAND_DRAW_POLYLINEI,
    COMMAND_DRAW_RECT,
    COMMAND_DRAW_ROUND_RECT,
    COMMAND_DRAW_STRINGF,
    COMMAND_FILL_ARC,
    COMMAND_FILL_POLYGONF,
    COMMAND_FILL_POLYGONI,
    COMMAND_FILL_RECT,
    COMMAND_FILL_ROUND_RECT,
    COMMAND_SET_BLEND_FACTORS,
    COMMAND_SET_CLIP,
    COMMAND_SET_CLIP_ENABLED,
    COMMAND_SET_COLOR_MASK,
    COMMAND_SET_COLOR_MODULATE_ENABLED,
    COMMAND_SET_FONT,
    COMMAND_SET_LINE_SMOOTHING_ENABLED,
    COMMAND_SET_LINE_WIDTH,
    COMMAND_SET_PAINT_PATTERN,
    COMMAND_SET_TRANSFORM,
    COMMAND__count
  };

  class Command;

  DeferredGraphics();
  ~DeferredGraphics() override;
  DeferredGraphics(DeferredGraphics const&) = delete;
  DeferredGraphics& operator=(DeferredGraphics const&) = delete;

  // The graphics that answers device queries (metrics, device configuration) while the
  // owner paints; not retained. Null clears it, and queries then give neutral answers.
  void setReferenceGraphics(Graphics* reference) { reference_ = reference; }
  // Runs every command, in order, on `target`; transforms only reach a Graphics2d.
  void replay(Graphics& target) const;

  unsigned int getCommandCount() const { return static_cast<unsigned int>(commands_.size()); }
  CommandKind getCommandKind(unsigned int index) const;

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
  Color getColor() const override;
  ColorMask getColorMask() const override { return colorMask_; }
  BlendFactor getDestinationBlendFactor() const override { return destinationBlendFactor_; }
  Font* getFont() const override { return font_; }
  FontMetrics getFontMetrics(Font const& font) override;
  LineMetrics getLineMetrics(Font const& font) override;
  float getLineWidth() const override { return lineWidth_; }
  PaintPattern const* getPaintPattern() const override { return paints_.back().get(); }
  BlendFactor getSourceBlendFactor() const override { return sourceBlendFactor_; }
  Rectangle getStringBounds(Font* font, char const* s) override;
  bool isClipEnabled() const override { return clipEnabled_; }
  bool isColorModulateEnabled() const override { return colorModulateEnabled_; }
  bool isLineSmoothingEnabled() const override { return lineSmoothingEnabled_; }
  void setBlendFactors(BlendFactor source, BlendFactor destination) override;
  void setClip(Rectangle const& clip) override;
  void setClipEnabled(bool enabled) override;
  void setColorMask(bool red, bool green, bool blue, bool alpha) override;
  void setColorModulateEnabled(bool enabled) override;
  void setFont(Font* font) override;
  void setLineSmoothingEnabled(bool enabled) override;
  void setLineWidth(float width) override;
  void setPaintPattern(PaintPattern const& paint) override;

  DeviceConfiguration getDeviceConfiguration() override;
  AffineTransform getFontTransform() override;
  AffineTransform getTransform() const override { return transform_; }
  void setTransform(AffineTransform const& transform) override;

 private:
  DeviceConfiguration referenceDevice() const;
  void add(Command* command);

  // Everything the commands refer to, declared before them so that it outlives them.
  std::set<util::Ref<Font>> fonts_;
  std::set<util::Ref<Image>> images_;
  std::vector<std::unique_ptr<PaintPattern>> paints_;
  std::vector<std::unique_ptr<Command>> commands_;
  Font* font_;
  Graphics* reference_ = nullptr;
  BlendFactor sourceBlendFactor_ = BLEND_FACTOR_SRC_ALPHA;
  BlendFactor destinationBlendFactor_ = BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
  ColorMask colorMask_;
  AffineTransform transform_;
  Rectangle clip_;
  float lineWidth_ = 1;
  bool clipEnabled_ = false;
  bool colorModulateEnabled_ = false;
  bool lineSmoothingEnabled_ = true;
};

}  // namespace ui
