#pragma once

#include "ui/color/Color.h"
#include "ui/core/Rectangle.h"
#include "ui/graphics/BlendFactor.h"
#include "ui/graphics/ColorMask.h"
#include "ui/graphics/FontMetrics.h"
#include "ui/graphics/LineMetrics.h"

namespace ui {

class Font;
class Image;
class PaintPattern;

// The drawing interface every painter sees. Coordinates are user space: logical units from
// the top-left corner of what is painted, y down. Angles are degrees, 0 at three o'clock and
// counter-clockwise on screen. Implementations: OglGraphics draws, DeferredGraphics records.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // Intersects the clip with the rectangle when clipping is on, else replaces it; does not
  // switch clipping on.
  virtual void clipRect(int x, int y, int width, int height) = 0;
  virtual void drawArc(int x, int y, int width, int height, int startAngle, int arcAngle) = 0;
  virtual void drawImage(Image* image, int x, int y) = 0;
  // The top-left width x height pixels at their own size; nothing for a negative size.
  virtual void drawImage(Image* image, int x, int y, int width, int height) = 0;
  // Source rectangle in image pixels onto the destination rectangle.
  virtual void drawImage(Image* image, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2,
                         int sy2) = 0;
  virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
  virtual void drawLine(float x1, float y1, float x2, float y2) = 0;
  virtual void drawOval(int x, int y, int width, int height) = 0;
  virtual void drawPolygon(int const* xs, int const* ys, unsigned int count) = 0;
  virtual void drawPolygon(float const* xs, float const* ys, unsigned int count) = 0;
  virtual void drawPolyline(int const* xs, int const* ys, unsigned int count) = 0;
  virtual void drawPolyline(float const* xs, float const* ys, unsigned int count) = 0;
  virtual void drawRect(int x, int y, int width, int height) = 0;
  // The arc values are the corner radii.
  virtual void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) = 0;
  virtual void drawString(char const* s, int x, int y) = 0;
  // (x, y) is the top-left corner of the line box: the baseline lies ascent + leading below.
  virtual void drawString(char const* s, float x, float y) = 0;
  // A pie sector.
  virtual void fillArc(int x, int y, int width, int height, int startAngle, int arcAngle) = 0;
  virtual void fillOval(int x, int y, int width, int height) = 0;
  virtual void fillPolygon(int const* xs, int const* ys, unsigned int count) = 0;
  virtual void fillPolygon(float const* xs, float const* ys, unsigned int count) = 0;
  virtual void fillRect(int x, int y, int width, int height) = 0;
  virtual void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) = 0;
  // In current user space.
  virtual Rectangle getClipBounds() const = 0;
  // The paint's colour at (0, 0).
  virtual Color getColor() const = 0;
  virtual ColorMask getColorMask() const = 0;
  virtual BlendFactor getDestinationBlendFactor() const = 0;
  virtual Font* getFont() const = 0;
  // At this graphics' device scale.
  virtual FontMetrics getFontMetrics(Font const& font) = 0;
  virtual FontMetrics getFontMetrics() = 0;
  virtual LineMetrics getLineMetrics(Font const& font) = 0;
  virtual LineMetrics getLineMetrics() = 0;
  virtual float getLineWidth() const = 0;
  // Owned by the graphics.
  virtual PaintPattern const* getPaintPattern() const = 0;
  virtual BlendFactor getSourceBlendFactor() const = 0;
  virtual Rectangle getStringBounds(Font* font, char const* s) = 0;
  virtual Rectangle getStringBounds(char const* s) = 0;
  // Whether the rectangle meets the clip bounds, whether or not clipping is on.
  virtual bool hitClip(int x, int y, int width, int height) const = 0;
  virtual bool isClipEnabled() const = 0;
  virtual bool isColorModulateEnabled() const = 0;
  virtual bool isLineSmoothingEnabled() const = 0;
  virtual void setBlendFactors(BlendFactor source, BlendFactor destination) = 0;
  virtual void setClip(int x, int y, int width, int height) = 0;
  // In user space.
  virtual void setClip(Rectangle const& clip) = 0;
  // The clip rectangle stays when clipping is switched off.
  virtual void setClipEnabled(bool enabled) = 0;
  virtual void setColor(Color const& color) = 0;
  virtual void setColorMask(bool red, bool green, bool blue, bool alpha) = 0;
  // Whether images are tinted by the paint.
  virtual void setColorModulateEnabled(bool enabled) = 0;
  virtual void setFont(Font* font) = 0;
  virtual void setLineSmoothingEnabled(bool enabled) = 0;
  // In user units.
  virtual void setLineWidth(float width) = 0;
  // A colour or a gradient; the graphics keeps its own copy.
  virtual void setPaintPattern(PaintPattern const& paint) = 0;
  virtual void translate(int dx, int dy) = 0;
  virtual void translate(float dx, float dy) = 0;
};

}  // namespace ui
