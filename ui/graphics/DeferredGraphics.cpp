/*
 * Each Graphics call is turned into a heap-allocated Command appended to commands_, and replay
 * walks that list in order, calling the same operation on the target. The templates FourInts,
 * SixInts, Points and OneValue bind a kind code and a Graphics member-function pointer, so most
 * commands need no class of their own. State setters compare against shadow fields and record only
 * real changes; setPaintPattern and setTransform record every call. Fonts and images are retained
 * in sets and paints are cloned into paints_, so the raw pointers held by commands stay valid
 * until the recorder is destroyed. Query methods answer from the shadow state or forward to the
 * reference graphics.
 */
#include "ui/graphics/DeferredGraphics.h"

#include <algorithm>
#include <string>

#include "ui/graphics/Font.h"
#include "ui/graphics/Image.h"

namespace ui {

// A recorded call. Commands own copies of their arguments; fonts, images and paints they
// point at belong to the recorder.
class DeferredGraphics::Command {
 public:
  // The kind is fixed at construction and reported by getCommandKind.
  explicit Command(CommandKind kind) : kind(kind) {}
  virtual ~Command() = default;

  virtual void replay(Graphics& g) const = 0;

  CommandKind const kind;
};

namespace {

using Command = DeferredGraphics::Command;
using Kind = DeferredGraphics::CommandKind;

// Operation is a pointer to a Graphics member, so calling it through the target still dispatches
// to the target's own override.
template <Kind K, void (Graphics::*Operation)(int, int, int, int)>
class FourInts : public Command {
 public:
  FourInts(int a, int b, int c, int d) : Command(K), values_{a, b, c, d} {}
  void replay(Graphics& g) const override { (g.*Operation)(values_[0], values_[1], values_[2], values_[3]); }

 private:
  int values_[4];
};

template <Kind K, void (Graphics::*Operation)(int, int, int, int, int, int)>
class SixInts : public Command {
 public:
  SixInts(int a, int b, int c, int d, int e, int f) : Command(K), values_{a, b, c, d, e, f} {}
  void replay(Graphics& g) const override {
    (g.*Operation)(values_[0], values_[1], values_[2], values_[3], values_[4], values_[5]);
  }

 private:
  int values_[6];
};

// Stores xs and then ys in one buffer of 2 × count. For count 3 the layout is x0 x1 x2 y0 y1 y2,
// and replay passes the buffer and buffer + count back as the two arrays.
template <Kind K, typename T, void (Graphics::*Operation)(T const*, T const*, unsigned int)>
class Points : public Command {
 public:
  Points(T const* xs, T const* ys, unsigned int count)
      : Command(K), count_(count), coordinates_(new T[2 * count]) {
    std::copy_n(xs, count, coordinates_.get());
    std::copy_n(ys, count, coordinates_.get() + count);
  }
  void replay(Graphics& g) const override {
    (g.*Operation)(coordinates_.get(), coordinates_.get() + count_, count_);
  }

 private:
  unsigned int count_;
  std::unique_ptr<T[]> coordinates_;
};

// The value is copied in. For SetFont that value is a raw Font*, kept alive by fonts_.
template <Kind K, typename T, void (Graphics::*Operation)(T)>
class OneValue : public Command {
 public:
  explicit OneValue(T value) : Command(K), value_(value) {}
  void replay(Graphics& g) const override { (g.*Operation)(value_); }

 private:
  T value_;
};

using DrawArc = SixInts<DeferredGraphics::COMMAND_DRAW_ARC, &Graphics::drawArc>;
using DrawPolygonf = Points<DeferredGraphics::COMMAND_DRAW_POLYGONF, float, &Graphics::drawPolygon>;
using DrawPolygoni = Points<DeferredGraphics::COMMAND_DRAW_POLYGONI, int, &Graphics::drawPolygon>;
using DrawPolylinef = Points<DeferredGraphics::COMMAND_DRAW_POLYLINEF, float, &Graphics::drawPolyline>;
using DrawPolylinei = Points<DeferredGraphics::COMMAND_DRAW_POLYLINEI, int, &Graphics::drawPolyline>;
using DrawRect = FourInts<DeferredGraphics::COMMAND_DRAW_RECT, &Graphics::drawRect>;
using DrawRoundRect = SixInts<DeferredGraphics::COMMAND_DRAW_ROUND_RECT, &Graphics::drawRoundRect>;
using FillArc = SixInts<DeferredGraphics::COMMAND_FILL_ARC, &Graphics::fillArc>;
using FillPolygonf = Points<DeferredGraphics::COMMAND_FILL_POLYGONF, float, &Graphics::fillPolygon>;
using FillPolygoni = Points<DeferredGraphics::COMMAND_FILL_POLYGONI, int, &Graphics::fillPolygon>;
using FillRect = FourInts<DeferredGraphics::COMMAND_FILL_RECT, &Graphics::fillRect>;
using FillRoundRect = SixInts<DeferredGraphics::COMMAND_FILL_ROUND_RECT, &Graphics::fillRoundRect>;
using SetClip = FourInts<DeferredGraphics::COMMAND_SET_CLIP, &Graphics::setClip>;
using SetClipEnabled = OneValue<DeferredGraphics::COMMAND_SET_CLIP_ENABLED, bool, &Graphics::setClipEnabled>;
using SetColorModulateEnabled =
    OneValue<DeferredGraphics::COMMAND_SET_COLOR_MODULATE_ENABLED, bool, &Graphics::setColorModulateEnabled>;
using SetFont = OneValue<DeferredGraphics::COMMAND_SET_FONT, Font*, &Graphics::setFont>;
using SetLineSmoothingEnabled =
    OneValue<DeferredGraphics::COMMAND_SET_LINE_SMOOTHING_ENABLED, bool, &Graphics::setLineSmoothingEnabled>;
using SetLineWidth = OneValue<DeferredGraphics::COMMAND_SET_LINE_WIDTH, float, &Graphics::setLineWidth>;

// Holds a raw Image* whose reference drawImage has already put into images_. Destination corners
// come first, then source corners, as drawImage received them.
class DrawImage : public Command {
 public:
  DrawImage(Image* image, int const (&coordinates)[8])
      : Command(DeferredGraphics::COMMAND_DRAW_IMAGE), image_(image) {
    std::copy_n(coordinates, 8, coordinates_);
  }
  void replay(Graphics& g) const override {
    int const* c = coordinates_;
    g.drawImage(image_, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
  }

 private:
  Image* image_;
  int coordinates_[8];
};

class DrawLinef : public Command {
 public:
  DrawLinef(float x1, float y1, float x2, float y2)
      : Command(DeferredGraphics::COMMAND_DRAW_LINEF), values_{x1, y1, x2, y2} {}
  void replay(Graphics& g) const override { g.drawLine(values_[0], values_[1], values_[2], values_[3]); }

 private:
  float values_[4];
};

// The text is copied into a std::string, so the caller's buffer may be freed after the call.
class DrawStringf : public Command {
 public:
  DrawStringf(char const* text, float x, float y)
      : Command(DeferredGraphics::COMMAND_DRAW_STRINGF), text_(text), x_(x), y_(y) {}
  void replay(Graphics& g) const override { g.drawString(text_.c_str(), x_, y_); }

 private:
  std::string text_;
  float x_;
  float y_;
};

class SetBlendFactors : public Command {
 public:
  SetBlendFactors(BlendFactor source, BlendFactor destination)
      : Command(DeferredGraphics::COMMAND_SET_BLEND_FACTORS), source_(source), destination_(destination) {}
  void replay(Graphics& g) const override { g.setBlendFactors(source_, destination_); }

 private:
  BlendFactor source_;
  BlendFactor destination_;
};

class SetColorMask : public Command {
 public:
  explicit SetColorMask(ColorMask mask) : Command(DeferredGraphics::COMMAND_SET_COLOR_MASK), mask_(mask) {}
  void replay(Graphics& g) const override { g.setColorMask(mask_.red, mask_.green, mask_.blue, mask_.alpha); }

 private:
  ColorMask mask_;
};

// Points into paints_. Because each paint is owned by its own unique_ptr, the paint keeps its
// address even when the vector grows.
class SetPaintPattern : public Command {
 public:
  explicit SetPaintPattern(PaintPattern const* paint)
      : Command(DeferredGraphics::COMMAND_SET_PAINT_PATTERN), paint_(paint) {}
  void replay(Graphics& g) const override { g.setPaintPattern(*paint_); }

 private:
  PaintPattern const* paint_;
};

class SetTransform : public Command {
 public:
  explicit SetTransform(AffineTransform const& transform)
      : Command(DeferredGraphics::COMMAND_SET_TRANSFORM), transform_(transform) {}
  // A transform only reaches a Graphics2d target; other targets skip this command.
  void replay(Graphics& g) const override {
    if (auto* g2d = dynamic_cast<Graphics2d*>(&g)) {
      g2d->setTransform(transform_);
    }
  }

 private:
  AffineTransform transform_;
};

}  // namespace

// Starts with a plain SansSerif font and an opaque white paint. From here on paints_ is never
// empty, which getPaintPattern's back() depends on.
DeferredGraphics::DeferredGraphics() : font_(new Font("SansSerif", FONT_STYLE_PLAIN, 12)) {
  paints_.emplace_back(new Color(1.0f, 1.0f, 1.0f, 1.0f));
  // adopt takes over the new font's initial reference, so fonts_ owns the font and font_ is only a
  // borrowed pointer.
  fonts_.insert(util::Ref<Font>::adopt(font_));
}

DeferredGraphics::~DeferredGraphics() = default;

// An index past the end gives COMMAND__count instead of failing.
DeferredGraphics::CommandKind DeferredGraphics::getCommandKind(unsigned int index) const {
  return index < commands_.size() ? commands_[index]->kind : COMMAND__count;
}

// Takes ownership of `command`.
void DeferredGraphics::add(Command* command) {
  commands_.emplace_back(command);
}

// Commands run in recording order, so each state change affects only the draws recorded after it.
void DeferredGraphics::replay(Graphics& target) const {
  for (auto const& command : commands_) {
    command->replay(target);
  }
}

void DeferredGraphics::drawArc(int x, int y, int width, int height, int startAngle, int arcAngle) {
  add(new DrawArc(x, y, width, height, startAngle, arcAngle));
}

// A null image records nothing. The reference taken here lets the caller release the image before
// replay.
void DeferredGraphics::drawImage(Image* image, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2,
                                 int sy2) {
  if (!image) {
    return;
  }
  images_.insert(util::Ref<Image>(image));
  add(new DrawImage(image, {dx1, dy1, dx2, dy2, sx1, sy1, sx2, sy2}));
}

void DeferredGraphics::drawLine(float x1, float y1, float x2, float y2) {
  add(new DrawLinef(x1, y1, x2, y2));
}

// Empty point lists record nothing; this applies to every polygon and polyline overload.
void DeferredGraphics::drawPolygon(int const* xs, int const* ys, unsigned int count) {
  if (count > 0) {
    add(new DrawPolygoni(xs, ys, count));
  }
}

void DeferredGraphics::drawPolygon(float const* xs, float const* ys, unsigned int count) {
  if (count > 0) {
    add(new DrawPolygonf(xs, ys, count));
  }
}

void DeferredGraphics::drawPolyline(int const* xs, int const* ys, unsigned int count) {
  if (count > 0) {
    add(new DrawPolylinei(xs, ys, count));
  }
}

void DeferredGraphics::drawPolyline(float const* xs, float const* ys, unsigned int count) {
  if (count > 0) {
    add(new DrawPolylinef(xs, ys, count));
  }
}

void DeferredGraphics::drawRect(int x, int y, int width, int height) {
  add(new DrawRect(x, y, width, height));
}

void DeferredGraphics::drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
  add(new DrawRoundRect(x, y, width, height, arcWidth, arcHeight));
}

// A null string records nothing.
void DeferredGraphics::drawString(char const* s, float x, float y) {
  if (s) {
    add(new DrawStringf(s, x, y));
  }
}

void DeferredGraphics::fillArc(int x, int y, int width, int height, int startAngle, int arcAngle) {
  add(new FillArc(x, y, width, height, startAngle, arcAngle));
}

void DeferredGraphics::fillPolygon(int const* xs, int const* ys, unsigned int count) {
  if (count > 0) {
    add(new FillPolygoni(xs, ys, count));
  }
}

void DeferredGraphics::fillPolygon(float const* xs, float const* ys, unsigned int count) {
  if (count > 0) {
    add(new FillPolygonf(xs, ys, count));
  }
}

void DeferredGraphics::fillRect(int x, int y, int width, int height) {
  add(new FillRect(x, y, width, height));
}

void DeferredGraphics::fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
  add(new FillRoundRect(x, y, width, height, arcWidth, arcHeight));
}

// The device configuration comes only from a Graphics2d reference; otherwise it is
// default-constructed.
DeviceConfiguration DeferredGraphics::referenceDevice() const {
  auto* reference = dynamic_cast<Graphics2d*>(reference_);
  return reference ? reference->getDeviceConfiguration() : DeviceConfiguration();
}

// clip_ holds what toRootClip produced, and toUserClip gets the same device transform and the
// current transform to map it back.
Rectangle DeferredGraphics::getClipBounds() const {
  return toUserClip(clip_, referenceDevice().defaultTransform, transform_);
}

// Samples the current paint, which is the last one in paints_, at (0, 0).
Color DeferredGraphics::getColor() const {
  return getPaintPattern()->getColor(0, 0);
}

// Without a reference graphics, metrics and bounds are default-constructed.
FontMetrics DeferredGraphics::getFontMetrics(Font const& font) {
  return reference_ ? reference_->getFontMetrics(font) : FontMetrics();
}

LineMetrics DeferredGraphics::getLineMetrics(Font const& font) {
  return reference_ ? reference_->getLineMetrics(font) : LineMetrics();
}

Rectangle DeferredGraphics::getStringBounds(Font* font, char const* s) {
  return reference_ ? reference_->getStringBounds(font, s) : Rectangle();
}

// The shadow starts at SRC_ALPHA and ONE_MINUS_SRC_ALPHA, so a first call with those factors
// records nothing.
void DeferredGraphics::setBlendFactors(BlendFactor source, BlendFactor destination) {
  if (source != sourceBlendFactor_ || destination != destinationBlendFactor_) {
    sourceBlendFactor_ = source;
    destinationBlendFactor_ = destination;
    add(new SetBlendFactors(source, destination));
  }
}

// The comparison uses root coordinates, so the same user rectangle under a changed transform still
// counts as a change. The command stores the user rectangle, which the target reads under the
// transform recorded before it.
void DeferredGraphics::setClip(Rectangle const& clip) {
  Rectangle const rootClip = toRootClip(clip, referenceDevice().defaultTransform, transform_);
  if (rootClip != clip_) {
    clip_ = rootClip;
    add(new SetClip(clip.getX(), clip.getY(), clip.getWidth(), clip.getHeight()));
  }
}

void DeferredGraphics::setClipEnabled(bool enabled) {
  if (enabled != clipEnabled_) {
    clipEnabled_ = enabled;
    add(new SetClipEnabled(enabled));
  }
}

void DeferredGraphics::setColorMask(bool red, bool green, bool blue, bool alpha) {
  ColorMask const mask{red, green, blue, alpha};
  if (mask != colorMask_) {
    colorMask_ = mask;
    add(new SetColorMask(mask));
  }
}

void DeferredGraphics::setColorModulateEnabled(bool enabled) {
  if (enabled != colorModulateEnabled_) {
    colorModulateEnabled_ = enabled;
    add(new SetColorModulateEnabled(enabled));
  }
}

// Passing the current pointer does nothing, even when it is null. A non-null font is retained so
// the raw pointer in SetFont outlives the caller's reference, and null is recorded as it is.
void DeferredGraphics::setFont(Font* font) {
  if (font == font_) {
    return;
  }
  if (font) {
    fonts_.insert(util::Ref<Font>(font));
  }
  font_ = font;
  add(new SetFont(font));
}

void DeferredGraphics::setLineSmoothingEnabled(bool enabled) {
  if (enabled != lineSmoothingEnabled_) {
    lineSmoothingEnabled_ = enabled;
    add(new SetLineSmoothingEnabled(enabled));
  }
}

void DeferredGraphics::setLineWidth(float width) {
  if (width != lineWidth_) {
    lineWidth_ = width;
    add(new SetLineWidth(width));
  }
}

// Records even when the paint equals the current one. The clone makes the recording independent of
// the caller's object and becomes the new current paint.
void DeferredGraphics::setPaintPattern(PaintPattern const& paint) {
  paints_.emplace_back(paint.clone());
  add(new SetPaintPattern(paints_.back().get()));
}

DeviceConfiguration DeferredGraphics::getDeviceConfiguration() {
  return referenceDevice();
}

// The font transform likewise needs a Graphics2d reference; otherwise it is default-constructed.
AffineTransform DeferredGraphics::getFontTransform() {
  auto* reference = dynamic_cast<Graphics2d*>(reference_);
  return reference ? reference->getFontTransform() : AffineTransform();
}

// Recorded on every call, without comparing against the previous transform.
void DeferredGraphics::setTransform(AffineTransform const& transform) {
  transform_ = transform;
  add(new SetTransform(transform));
}

}  // namespace ui
