/*
 * Captures a graphics object's drawing state into fields and later pushes it back through the same
 * object's setters. The constructor reads the font, paint, clip bounds, line width, the three
 * switches, the blend factors and the colour mask, plus the user transform when the object is a
 * Graphics2d. restore sets these back in a fixed order, and writeToFile prints them as labelled
 * text lines.
 */
#include "ui/graphics/GraphicsState.h"

#include "ui/graphics/Font.h"
#include "ui/graphics/Graphics2d.h"

namespace ui {

GraphicsState::GraphicsState(Graphics const& g)
    : font_(g.getFont()),
      paint_(*g.getPaintPattern()),
      clipBounds_(g.getClipBounds()),
      lineWidth_(g.getLineWidth()),
      clipEnabled_(g.isClipEnabled()),
      colorModulateEnabled_(g.isColorModulateEnabled()),
      lineSmoothingEnabled_(g.isLineSmoothingEnabled()) {
  sourceBlendFactor_ = g.getSourceBlendFactor();
  destinationBlendFactor_ = g.getDestinationBlendFactor();
  colorMask_ = g.getColorMask();
  // For a plain Graphics the transform is not read and transform_ keeps its default value; restore
  // writes it only to a Graphics2d target.
  if (auto const* g2d = dynamic_cast<Graphics2d const*>(&g)) {
    transform_ = g2d->getTransform();
  }
}

// Here, where Font is complete, so that the holder can release it.
GraphicsState::~GraphicsState() = default;

void GraphicsState::restore(Graphics& g) const {
  // The transform goes back before the clip because getClipBounds gave the clip in user units
  // under the saved transform; OglGraphics converts a clip through its current transform, so it
  // must be set back under that same transform.
  if (auto* g2d = dynamic_cast<Graphics2d*>(&g)) {
    g2d->setTransform(transform_);
  }
  g.setBlendFactors(sourceBlendFactor_, destinationBlendFactor_);
  g.setColorMask(colorMask_.red, colorMask_.green, colorMask_.blue, colorMask_.alpha);
  g.setPaintPattern(paint_.get());
  g.setClip(clipBounds_);
  g.setFont(font_.get());
  g.setLineWidth(lineWidth_);
  g.setClipEnabled(clipEnabled_);
  g.setColorModulateEnabled(colorModulateEnabled_);
  g.setLineSmoothingEnabled(lineSmoothingEnabled_);
}

void GraphicsState::writeToFile(FILE* file) const {
  // Only the paint's colour at (0, 0) is printed, so a paint that varies by position shows just
  // that one sample.
  Color const color = paint_.get().getColor(0, 0);
  double m[6];
  transform_.getMatrix(m);
  std::fprintf(file, "Source Blend Factor: %d\n", static_cast<int>(sourceBlendFactor_));
  std::fprintf(file, "Destination Blend Factor: %d\n", static_cast<int>(destinationBlendFactor_));
  std::fprintf(file, "Color Mask: %d %d %d %d\n", colorMask_.red, colorMask_.green, colorMask_.blue,
               colorMask_.alpha);
  // The bool flags are printed as 0 or 1.
  std::fprintf(file, "Clip Enabled: %d\n", clipEnabled_);
  std::fprintf(file, "Clip Bounds: %d %d %d %d\n", clipBounds_.getX(), clipBounds_.getY(),
               clipBounds_.getWidth(), clipBounds_.getHeight());
  std::fprintf(file, "Color Modulate Enabled: %d\n", colorModulateEnabled_);
  std::fprintf(file, "Color: %f %f %f %f\n", color.getRed(), color.getGreen(), color.getBlue(),
               color.getAlpha());
  std::fprintf(file, "Line Width: %f\n", lineWidth_);
  std::fprintf(file, "Line Smoothing Enabled: %d\n", lineSmoothingEnabled_);
  std::fprintf(file, "Transform: %f %f %f %f %f %f\n", m[0], m[1], m[2], m[3], m[4], m[5]);
}

}  // namespace ui
