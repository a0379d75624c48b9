/*
 * Draws the toolkit's 2D calls with fixed-function OpenGL through a VertexBatch, which collects
 * vertices of one primitive kind and texture and sends them on flush. Every entry that touches
 * OpenGL locks the Context, and some lock it again from inside another locked call (restore from
 * drawString, refreshRenderer from the constructor), so that lock must allow re-entry on one
 * thread. Setters compare with cached values, return early when nothing changes, and flush the
 * batch before changing OpenGL state, so queued vertices are drawn under the state they were added
 * with. setBackingSize fixes the device bounds, the logical-to-pixel default transform and the
 * font scale; the clip is kept in root units and turned into a scissor box through that transform.
 * Text goes through font renderers made by one shared FontCache, and images through textures held
 * by an OglImageCache; both are created lazily and freed in the destructor while the context is
 * current.
 */
#include "ui/graphics/OglGraphics.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "ui/graphics/Context.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/FontCache.h"
#include "ui/graphics/FontRenderer.h"
#include "ui/graphics/GraphicsState.h"
#include "ui/graphics/Image.h"
#include "ui/graphics/MultiResolutionImage.h"
#include "ui/graphics/OglImageCache.h"
#include "ui/graphics/detail/VertexBatch.h"
#include "util/Log.h"

namespace ui {

using detail::VertexBatch;

namespace {

// Degrees per radian, 180/π, used to turn arcStep's radians into the degree units of arc angles.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;
// Half-unit chords need fewer steps than this on any radius up to about 5000 units. Larger radii
// come from bad input and would otherwise cost billions of vertices, or overflow the step count.
constexpr double kMaxArcSteps = 65536;
// The initial paint, and also the vertex colour of images when colour modulation is off.
Color const kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Any factor not listed, BLEND_FACTOR_ONE among them, becomes GL_ONE.
GLenum toGl(BlendFactor factor) {
  switch (factor) {
    case BLEND_FACTOR_ONE_MINUS_SRC_ALPHA:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BLEND_FACTOR_SRC_ALPHA:
      return GL_SRC_ALPHA;
    case BLEND_FACTOR_ZERO:
      return GL_ZERO;
    default:
      return GL_ONE;
  }
}

// The angle between arc vertices that makes their chord about half a pixel on the radius.
double arcStep(int radius) {
  // Radius 10 gives asin(0.05) ≈ 0.05 rad, about 2.9°; radius 0 gives asin(1), a 90° step.
  // Negative radii are taken by size.
  double const ratio = radius != 0 ? 1.0 / (2.0 * std::abs(radius)) : 1.0;
  return std::asin(std::min(ratio, 1.0));
}

// Compared field by field in checkState against the box OpenGL reports.
struct ScissorBox {
  int x, y, width, height;
  bool operator==(ScissorBox const&) const = default;
};

}  // namespace

// Font renderers made so far, newest first, and the cache they share. Dropped whole when the
// backing scale changes.
struct OglGraphics::RendererList {
  // The cache is made at the backing scale in force at creation, and every renderer it creates
  // shares it.
  explicit RendererList(float scale) : cache(util::Ref<FontCache>::adopt(new FontCache(scale))) {}

  util::Ref<FontCache> cache;
  std::vector<util::Ref<FontRenderer>> renderers;
};

OglGraphics::OglGraphics(Context* context)
    : context_(context),
      font_(util::Ref<Font>::adopt(new Font("SansSerif", FONT_STYLE_PLAIN, 12))),
      paint_(kOpaqueWhite),
      batch_(std::make_unique<VertexBatch>()) {
  // The constructor holds the lock and makes the context current for its own OpenGL setup, then
  // leaves no context current on this thread.
  std::lock_guard lock(*context_);
  context_->makeCurrent();
  for (GLenum capability : {GL_ALPHA_TEST, GL_DEPTH_TEST, GL_DITHER, GL_STENCIL_TEST, GL_POLYGON_SMOOTH}) {
    glDisable(capability);
  }
  glEnable(GL_BLEND);
  glEnable(GL_LINE_SMOOTH);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  glShadeModel(GL_SMOOTH);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
  // The scissor box is empty until a clip is set; the scissor test itself stays off, as OpenGL
  // starts, until setClipEnabled(true).
  glScissor(0, 0, 0, 0);
  applyLineWidth();
  // Creates the renderer list at the current font scale and a renderer for the default font.
  refreshRenderer();
  Context::clearCurrent();
}

OglGraphics::~OglGraphics() {
  // Renderers and textures go while the context is current; the font and the context after.
  std::lock_guard lock(*context_);
  context_->makeCurrent();
  renderer_.reset();
  renderers_.reset();
  imageCache_.reset();
  Context::clearCurrent();
}

// There is no makeCurrent here, so the context must already be current on the calling thread.
void OglGraphics::beginFrame() {
  std::lock_guard lock(*context_);
  glClear(GL_COLOR_BUFFER_BIT);
  Rectangle const& bounds = deviceConfiguration_.bounds;
  glViewport(0, 0, bounds.getWidth(), bounds.getHeight());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom and top are swapped so that y grows downwards from the top-left corner. A 0 × 0 backing
  // still gets a 1 × 1 projection, since equal left and right edges are invalid for an
  // orthographic matrix.
  gluOrtho2D(0, std::max(bounds.getWidth(), 1), std::max(bounds.getHeight(), 1), 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// Sends whatever the batch still holds; lines, rectangles and images are added without a flush and
// may still be waiting there.
void OglGraphics::endFrame() {
  std::lock_guard lock(*context_);
  batch_->flush();
  glFlush();
}

void OglGraphics::setBackingSize(int width, int height, float scaleX, float scaleY) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG) {
    util::Log(util::LOG_LEVEL_DEBUG).getOutputStream()
        << "OglGraphics::setBackingSize width=" << width << " height=" << height << " scaleX=" << scaleX
        << " scaleY=" << scaleY;
  }
  deviceConfiguration_.bounds = Rectangle(0, 0, width, height);
  deviceConfiguration_.defaultTransform = AffineTransform::getScaleInstance(scaleX, scaleY);
  // Text is rasterised at the vertical scale on both axes.
  fontTransform_ = AffineTransform::getScaleInstance(scaleY, scaleY);
  std::lock_guard lock(*context_);
  // The native panel may resize between frames, when no context is current on its thread.
  bool const wasCurrent = context_->isCurrent();
  if (!wasCurrent) {
    context_->makeCurrent();
  }
  // Renderers made at the old scale are dropped before fontScale_ changes, so refreshRenderer
  // builds a new list and cache at the new scale.
  renderer_.reset();
  renderers_.reset();
  fontScale_ = scaleY;
  batch_->flush();
  // The OpenGL line width is in pixels, so it is recomputed from the new default transform.
  applyLineWidth();
  // The clip is kept in logical units, so a panel that sets the same clip at the new scale
  // would be filtered out and keep the old device box.
  applyScissor();
  refreshRenderer();
  if (!wasCurrent) {
    Context::clearCurrent();
  }
}

// The paint is sampled at each vertex, so a paint that varies by position is interpolated across
// the primitive.
void OglGraphics::addVertex(double x, double y, float u, float v) {
  batch_->setColor(paint_.get().getColor(x, y));
  batch_->addVertex(static_cast<float>(x), static_cast<float>(y), u, v);
}

// Counts below `minimum` (2 for outlines, 3 for fills) or null arrays draw nothing. The batch is
// flushed at once, so the next shape's vertices cannot continue this loop or polygon.
template <typename T>
void OglGraphics::addPolygon(T const* xs, T const* ys, unsigned int count, int kind, unsigned int minimum) {
  if (count < minimum || !xs || !ys) {
    return;
  }
  std::lock_guard lock(*context_);
  batch_->setTexture(0);
  batch_->setKind(static_cast<detail::PrimitiveKind>(kind));
  for (unsigned int i = 0; i < count; ++i) {
    addVertex(xs[i], ys[i]);
  }
  batch_->flush();
}

template <typename T>
void OglGraphics::addPolyline(T const* xs, T const* ys, unsigned int count) {
  if (count < 2 || !xs || !ys) {
    return;
  }
  std::lock_guard lock(*context_);
  batch_->setTexture(0);
  batch_->setKind(detail::PRIMITIVE_LINES);
  // Each segment is sent as its own pair of points: 3 points give the pairs (p0, p1) and (p1, p2),
  // which is 4 vertices.
  for (unsigned int i = 1; i < count; ++i) {
    addVertex(xs[i - 1], ys[i - 1]);
    addVertex(xs[i], ys[i]);
  }
  batch_->flush();
}

void OglGraphics::addArc(int centerX, int centerY, int radiusX, int radiusY, int start, int extent) {
  // Beyond a full turn an outline only retraces itself.
  double const sweep = std::min(extent, 360);
  // The smaller of the two radii's steps wins, so the longer axis sets the spacing. For both radii
  // 10 the step is about 2.87°, so a 90° sweep takes 31 steps and 32 vertices. The floor of sweep
  // / 65536 caps the count for huge radii.
  double const step =
      std::max(std::min(arcStep(radiusY), arcStep(radiusX)) * kDegreesPerRadian, sweep / kMaxArcSteps);
  int const steps = static_cast<int>(sweep / step);
  for (int k = 0; k <= steps; ++k) {
    double const angle = (step * k + start) * kPi / 180;
    // y is subtracted so that positive angles turn counter-clockwise on a y-down screen: 90°
    // points straight up.
    addVertex(std::cos(angle) * radiusX + centerX, centerY - std::sin(angle) * radiusY);
  }
}

// Four quarter arcs with radii arcWidth × arcHeight, walked counter-clockwise from the top-left
// corner (90° to 180°) through bottom-left, bottom-right and top-right, so the points form one
// closed outline.
void OglGraphics::addRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
  addArc(x + arcWidth, y + arcHeight, arcWidth, arcHeight, 90, 90);
  addArc(x + arcWidth, y + height - arcHeight, arcWidth, arcHeight, 180, 90);
  addArc(x + width - arcWidth, y + height - arcHeight, arcWidth, arcHeight, 270, 90);
  addArc(x + width - arcWidth, y + arcHeight, arcWidth, arcHeight, 0, 90);
}

void OglGraphics::drawArc(int x, int y, int width, int height, int startAngle, int arcAngle) {
  std::lock_guard lock(*context_);
  batch_->setTexture(0);
  batch_->setKind(detail::PRIMITIVE_LINE_STRIP);
  // Halves use integer division: a width of 11 at x gives radius 5, centred at x + 5.
  addArc(x + width / 2, y + height / 2, width / 2, height / 2, startAngle, arcAngle);
  batch_->flush();
}

void OglGraphics::fillArc(int x, int y, int width, int height, int startAngle, int arcAngle) {
  std::lock_guard lock(*context_);
  batch_->setTexture(0);
  int const centerX = x + width / 2;
  int const centerY = y + height / 2;
  // A full turn uses only rim points as one polygon. A partial one starts a fan at the centre, so
  // the fill is a wedge.
  if (arcAngle >= 360) {
    batch_->setKind(detail::PRIMITIVE_POLYGON);
  } else {
    batch_->setKind(detail::PRIMITIVE_TRIANGLE_FAN);
    addVertex(centerX, centerY);
  }
  addArc(centerX, centerY, width / 2, height / 2, startAngle, arcAngle);
  batch_->flush();
}

void OglGraphics::drawImage(Image* image, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2,
                            int sy2) {
  if (!image) {
    return;
  }
  std::lock_guard lock(*context_);
  if (!imageCache_) {
    imageCache_ = std::make_unique<OglImageCache>();
  }
  Image* chosen = image;
  // The variant is picked by the destination's size in device pixels: at a default scale of 2, a
  // 16 × 16 destination asks for 32 × 32.
  if (auto* variants = dynamic_cast<MultiResolutionImage*>(image)) {
    Point corner1;
    Point corner2;
    deviceConfiguration_.defaultTransform.transform(Point(dx1, dy1), corner1);
    deviceConfiguration_.defaultTransform.transform(Point(dx2, dy2), corner2);
    if (Image* variant = variants->getResolutionVariant(std::abs(corner2.x - corner1.x),
                                                        std::abs(corner2.y - corner1.y))) {
      chosen = variant;
    }
  }
  // Uploads rebind GL_TEXTURE_2D: what is batched must go out under the old binding first.
  bool const uploads = !imageCache_->hasTexture(chosen) || !imageCache_->hasTexture(image);
  if (uploads) {
    batch_->flush();
  }
  unsigned int const texture = imageCache_->getTexture(chosen);
  // The base image's texture is made too, since its size and height set the texture coordinates
  // below.
  imageCache_->getTexture(image);
  if (uploads) {
    // An upload left a different texture bound, so the batch must not trust its record of the
    // binding.
    batch_->invalidateTexture();
  }
  Dimension const textureSize = imageCache_->getTextureSize(image);
  // A texture with no area, as the cache reports it, draws nothing.
  if (textureSize.width <= 0 || textureSize.height <= 0) {
    return;
  }
  batch_->setTexture(texture);
  batch_->setKind(detail::PRIMITIVE_QUADS);

  // Coordinates are fractions of the base image's texture size, applied to the chosen variant's
  // texture, so a source rectangle in base-image pixels addresses the same region of either
  // texture.
  auto const tw = static_cast<float>(textureSize.width);
  auto const th = static_cast<float>(textureSize.height);
  int const imageHeight = image->getHeight();
  // v counts from the image's bottom row: for an image 100 rows tall in a texture 128 tall, sy = 0
  // gives v = 100/128.
  auto const corner = [&](int x, int y, int sx, int sy) {
    batch_->setColor(colorModulateEnabled_ ? paint_.get().getColor(x, y) : kOpaqueWhite);
    batch_->addVertex(static_cast<float>(x), static_cast<float>(y), static_cast<float>(sx) / tw,
                      static_cast<float>(imageHeight - sy) / th);
  };
  // Quads are not flushed, so successive images on the same texture can share one batch.
  corner(dx1, dy1, sx1, sy1);
  corner(dx2, dy1, sx2, sy1);
  corner(dx2, dy2, sx2, sy2);
  corner(dx1, dy2, sx1, sy2);
}

void OglGraphics::drawLine(float x1, float y1, float x2, float y2) {
  std::lock_guard lock(*context_);
  batch_->setTexture(0);
  batch_->setKind(detail::PRIMITIVE_LINES);
  // Lines take fixed vertex pairs and stay batched with the next line.
  addVertex(x1, y1);
  addVertex(x2, y2);
}

void OglGraphics::drawPolygon(int const* xs, int const* ys, unsigned int count) {
  addPolygon(xs, ys, count, detail::PRIMITIVE_LINE_LOOP, 2);
}

void OglGraphics::drawPolygon(float const* xs, float const* ys, unsigned int count) {
  addPolygon(xs, ys, count, detail::PRIMITIVE_LINE_LOOP, 2);
}

void OglGraphics::drawPolyline(int const* xs, int const* ys, unsigned int count) {
  addPolyline(xs, ys, count);
}

void OglGraphics::drawPolyline(float const* xs, float const* ys, unsigned int count) {
  addPolyline(xs, ys, count);
}

void OglGraphics::drawRect(int x, int y, int width, int height) {
  int const xs[] = {x, x + width, x + width, x};
  int const ys[] = {y, y, y + height, y + height};
  addPolygon(xs, ys, 4, detail::PRIMITIVE_LINE_LOOP, 2);
}

void OglGraphics::drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
  std::lock_guard lock(*context_);
  batch_->setTexture(0);
  batch_->setKind(detail::PRIMITIVE_LINE_LOOP);
  addRoundRect(x, y, width, height, arcWidth, arcHeight);
  batch_->flush();
}

void OglGraphics::drawString(char const* s, float x, float y) {
  if (!s) {
    return;
  }
  std::lock_guard lock(*context_);
  // With no current font there is no renderer, and nothing is drawn.
  if (renderer_) {
    // The renderer draws through this graphics and may change its state; the snapshot puts that
    // state back afterwards.
    GraphicsState const state(*this);
    renderer_->drawString(this, s, Point(x, y));
    state.restore(*this);
  }
}

void OglGraphics::fillPolygon(int const* xs, int const* ys, unsigned int count) {
  addPolygon(xs, ys, count, detail::PRIMITIVE_POLYGON, 3);
}

void OglGraphics::fillPolygon(float const* xs, float const* ys, unsigned int count) {
  addPolygon(xs, ys, count, detail::PRIMITIVE_POLYGON, 3);
}

void OglGraphics::fillRect(int x, int y, int width, int height) {
  std::lock_guard lock(*context_);
  batch_->setTexture(0);
  batch_->setKind(detail::PRIMITIVE_QUADS);
  // Four corners, clockwise on screen, batched without a flush.
  addVertex(x, y);
  addVertex(x + width, y);
  addVertex(x + width, y + height);
  addVertex(x, y + height);
}

void OglGraphics::fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
  std::lock_guard lock(*context_);
  batch_->setTexture(0);
  batch_->setKind(detail::PRIMITIVE_POLYGON);
  addRoundRect(x, y, width, height, arcWidth, arcHeight);
  batch_->flush();
}

Rectangle OglGraphics::getClipBounds() const {
  // The stored clip is in root units, so the result depends on the transform in force at the time
  // of the call.
  return toUserClip(clip_, deviceConfiguration_.defaultTransform, transform_);
}

FontMetrics OglGraphics::getFontMetrics(Font const& font) {
  std::lock_guard lock(*context_);
  // Empty metrics when there is no renderer, which happens when the current font is null.
  return renderer_ ? renderer_->getFontMetrics(font) : FontMetrics();
}

LineMetrics OglGraphics::getLineMetrics(Font const& font) {
  std::lock_guard lock(*context_);
  return renderer_ ? renderer_->getLineMetrics(font) : LineMetrics();
}

Rectangle OglGraphics::getStringBounds(Font* font, char const* s) {
  std::lock_guard lock(*context_);
  if (!renderers_ || !font) {
    return Rectangle();
  }
  // Any font may be measured; one not seen before gets a renderer that stays in the list.
  return findRenderer(font)->getStringBounds(s);
}

void OglGraphics::setBlendFactors(BlendFactor source, BlendFactor destination) {
  if (source == sourceBlendFactor_ && destination == destinationBlendFactor_) {
    return;
  }
  sourceBlendFactor_ = source;
  destinationBlendFactor_ = destination;
  std::lock_guard lock(*context_);
  batch_->flush();
  // One times source plus zero times destination is plain replacement, so blending is switched off
  // instead of computed.
  if (source == BLEND_FACTOR_ONE && destination == BLEND_FACTOR_ZERO) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(toGl(source), toGl(destination));
  }
}

void OglGraphics::setClip(Rectangle const& clip) {
  // The comparison is made after conversion, so the same rectangle under a different transform
  // still updates the scissor box.
  Rectangle const rootClip = toRootClip(clip, deviceConfiguration_.defaultTransform, transform_);
  if (rootClip == clip_) {
    return;
  }
  clip_ = rootClip;
  std::lock_guard lock(*context_);
  batch_->flush();
  applyScissor();
}

void OglGraphics::applyScissor() {
  // OpenGL counts scissor y from the bottom: with a backing 600 pixels high, a box at y 10 that is
  // 100 high becomes y 490.
  Rectangle const box = transformBounds(deviceConfiguration_.defaultTransform, clip_);
  // A negative size would make OpenGL reject the box and keep the old one.
  glScissor(box.getX(), deviceConfiguration_.bounds.getHeight() - box.getY() - box.getHeight(),
            std::max(box.getWidth(), 0), std::max(box.getHeight(), 0));
}

void OglGraphics::setClipEnabled(bool enabled) {
  if (enabled == clipEnabled_) {
    return;
  }
  clipEnabled_ = enabled;
  std::lock_guard lock(*context_);
  batch_->flush();
  // Switching only the test keeps the scissor box, so re-enabling brings back the same clip.
  if (enabled) {
    glEnable(GL_SCISSOR_TEST);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

void OglGraphics::setColorMask(bool red, bool green, bool blue, bool alpha) {
  ColorMask const mask{red, green, blue, alpha};
  if (mask == colorMask_) {
    return;
  }
  colorMask_ = mask;
  std::lock_guard lock(*context_);
  batch_->flush();
  glColorMask(red, green, blue, alpha);
}

void OglGraphics::setFont(Font* font) {
  // Compared by pointer: a different Font object equal in value still reaches refreshRenderer,
  // which keeps the renderer it has. A null font drops the renderer, so text then draws nothing.
  if (font == font_.get()) {
    return;
  }
  font_.reset(font);
  refreshRenderer();
}

void OglGraphics::setLineSmoothingEnabled(bool enabled) {
  if (enabled == lineSmoothingEnabled_) {
    return;
  }
  std::lock_guard lock(*context_);
  batch_->flush();
  lineSmoothingEnabled_ = enabled;
  if (enabled) {
    glEnable(GL_LINE_SMOOTH);
  } else {
    glDisable(GL_LINE_SMOOTH);
  }
}

void OglGraphics::setLineWidth(float width) {
  // Exact float comparison; any change flushes and reapplies the width.
  if (width == lineWidth_) {
    return;
  }
  std::lock_guard lock(*context_);
  batch_->flush();
  lineWidth_ = width;
  applyLineWidth();
}

void OglGraphics::applyLineWidth() {
  Point origin;
  Point unitX;
  deviceConfiguration_.defaultTransform.transform(Point(0, 0), origin);
  deviceConfiguration_.defaultTransform.transform(Point(1, 0), unitX);
  // Only the length of the transformed unit x vector counts: a default scale of 2 turns a width of
  // 1.5 into 3 pixels.
  double const scale = std::hypot(unitX.x - origin.x, unitX.y - origin.y);
  glLineWidth(static_cast<GLfloat>(lineWidth_ * scale));
}

void OglGraphics::setTransform(AffineTransform const& transform) {
  transform_ = transform;
  double m[6];
  transform.getMatrix(m);
  // Column-major, as glLoadMatrixd expects: m[0], m[1] and m[2], m[3] fill the first two columns,
  // m[4], m[5] the translation, and z passes through.
  GLdouble const matrix[16] = {m[0], m[1], 0, 0, m[2], m[3], 0, 0, 0, 0, 1, 0, m[4], m[5], 0, 1};
  std::lock_guard lock(*context_);
  batch_->flush();
  // Loads into the current matrix mode, which beginFrame leaves as GL_MODELVIEW. Unlike the other
  // setters, it flushes even when nothing changed.
  glLoadMatrixd(matrix);
}

void OglGraphics::refreshRenderer() {
  std::lock_guard lock(*context_);
  // After setBackingSize has dropped the list, it is rebuilt here lazily at fontScale_.
  if (!renderers_) {
    renderers_ = std::make_unique<RendererList>(fontScale_);
  }
  // Renderers match fonts by value, so an equal font keeps the current renderer.
  if (renderer_ && !(font_ && *renderer_->getFont() == *font_)) {
    renderer_.reset();
  }
  if (!renderer_ && font_) {
    renderer_.reset(findRenderer(font_.get()));
  }
}

FontRenderer* OglGraphics::findRenderer(Font* font) {
  // Requires renderers_ to exist. It searches linearly by value; a miss creates a renderer from
  // the shared cache and puts it first, and the list only grows until it is dropped.
  for (util::Ref<FontRenderer> const& renderer : renderers_->renderers) {
    if (*renderer->getFont() == *font) {
      return renderer.get();
    }
  }
  renderers_->renderers.insert(renderers_->renderers.begin(), renderers_->cache->createRenderer(font));
  return renderers_->renderers.front().get();
}

bool OglGraphics::checkError() {
  std::lock_guard lock(*context_);
  // glGetError returns and clears one error flag per call, so further errors stay for later calls.
  GLenum const error = glGetError();
  if (error == GL_NO_ERROR) {
    return false;
  }
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "OpenGL error: " << reinterpret_cast<char const*>(gluErrorString(error));
  }
  return true;
}

bool OglGraphics::checkState() {
  std::lock_guard lock(*context_);
  // Each check returns false at the first mismatch, after logging a warning.
  auto const mismatch = [](char const* message) {
    util::Log::log(util::LOG_LEVEL_WARNING, message);
    return false;
  };
  GLboolean mask[4];
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  if (ColorMask{mask[0] != 0, mask[1] != 0, mask[2] != 0, mask[3] != 0} != colorMask_) {
    return mismatch("Color mask out of sync.");
  }
  if ((glIsEnabled(GL_SCISSOR_TEST) != 0) != clipEnabled_) {
    return mismatch("Scissor test out of sync.");
  }
  if (clipEnabled_) {
    GLint viewport[4];
    GLint actual[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, actual);
    Rectangle const box = transformBounds(deviceConfiguration_.defaultTransform, clip_);
    // The expected y uses the viewport height, which beginFrame set from the device bounds, so it
    // matches applyScissor only after beginFrame has run at the current size.
    ScissorBox const expected{box.getX(), viewport[3] - box.getY() - box.getHeight(),
                              std::max(box.getWidth(), 0), std::max(box.getHeight(), 0)};
    ScissorBox const found{actual[0], actual[1], actual[2], actual[3]};
    if (expected != found) {
      if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
        util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
            << "Scissor box out of sync: expected " << expected.x << ", " << expected.y << ", "
            << expected.width << ", " << expected.height << ", actual " << found.x << ", " << found.y << ", "
            << found.width << ", " << found.height;
      }
      return false;
    }
  }
  // With ONE and ZERO, blending must be off, and the factor values are not compared.
  if (sourceBlendFactor_ == BLEND_FACTOR_ONE && destinationBlendFactor_ == BLEND_FACTOR_ZERO) {
    return glIsEnabled(GL_BLEND) ? mismatch("Blending should be disabled.") : true;
  }
  struct Factor {
    GLenum query;
    BlendFactor expected;
    char const* message;
  };
  for (Factor const& factor :
       {Factor{GL_BLEND_SRC, sourceBlendFactor_, "Source blend factor out of sync."},
        Factor{GL_BLEND_DST, destinationBlendFactor_, "Destination blend factor out of sync."}}) {
    GLint actual = 0;
    glGetIntegerv(factor.query, &actual);
    if (static_cast<GLenum>(actual) != toGl(factor.expected)) {
      if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
        util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
            << factor.message << " Expected " << toGl(factor.expected) << ", actual " << actual << ".";
      }
      return false;
    }
  }
  return true;
}

}  // namespace ui
