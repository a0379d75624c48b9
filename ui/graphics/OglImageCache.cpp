/*
 * Keeps one OpenGL texture per image and fills it from the image's producer. getTexture creates an
 * ImageTexture on first lookup. Its constructor allocates power-of-two storage and starts a
 * production, and the producer then reports the colour model, dimensions, pixel blocks and
 * completion through the consumer callbacks. A change in size or alpha only marks the storage
 * stale, and it is reallocated before the next block upload or at completion, which discards what
 * was uploaded before. Image updates that arrive while a production runs are folded into one rerun
 * started from imageComplete.
 */
#include "ui/graphics/OglImageCache.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/color/Color.h"
#include "ui/graphics/ColorModel.h"
#include "ui/graphics/Image.h"
#include "ui/graphics/ImageConsumer.h"
#include "ui/graphics/ImageListener.h"
#include "ui/graphics/PackedRgbColorModel.h"
#include "util/Ref.h"

namespace ui {

namespace {

// Smallest power of two not below size, and 0 for a size of 0 or less: 300 gives 512, 256 gives
// 256, 1 gives 1.
int powerOfTwoAtLeast(int size) {
  int power = size > 0 ? 1 : 0;
  while (power > 0 && power < size) {
    power *= 2;
  }
  return power;
}

}  // namespace

// One texture and the image it was made from. The image's producer feeds it; a production
// that is asked for while one runs is remembered and started when the first completes.
class OglImageCache::ImageTexture : public ImageConsumer, public ImageListener {
 public:
  explicit ImageTexture(Image* image) : image_(image) {
    glGenTextures(1, &texture_);
    // Negative image sizes count as 0, which gives a 0 by 0 texture until setDimensions reports a
    // size.
    resize(std::max(image_->getWidth(), 0), std::max(image_->getHeight(), 0));
    allocateStorage();
    // These parameters apply to the texture that allocateStorage has just bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    // The consumer is registered before produce is called, so the producer can deliver to this
    // texture.
    if (ImageProducer* source = image_->getSource()) {
      source->addConsumer(this);
      if (!productionRunning_) {
        productionRunning_ = true;
        source->produce();
      }
    }
  }

  ~ImageTexture() override {
    // The consumer is unregistered before the texture is deleted.
    if (ImageProducer* source = image_->getSource()) {
      source->removeConsumer(this);
    }
    glDeleteTextures(1, &texture_);
  }

  unsigned int getTexture() const { return texture_; }
  Dimension getTextureSize() const { return Dimension(textureWidth_, textureHeight_); }

  void imageComplete(ImageStatus) override {
    // Applies a size or format change that no pixel block has applied yet. It then starts one
    // remembered rerun if an update came in during the production.
    allocateStaleStorage();
    productionRunning_ = false;
    if (productionRequested_) {
      productionRequested_ = false;
      produce();
    }
  }

  void setColorModel(ColorModel const& model) override {
    if (model.hasAlpha() != hasAlpha_) {
      hasAlpha_ = model.hasAlpha();
      storageStale_ = true;
    }
  }

  void setDimensions(int width, int height) override {
    if (width != width_ || height != height_) {
      resize(width, height);
      storageStale_ = true;
    }
  }

  void setHints(ImageHint) override {}

  void setPixels(int x, int y, int width, int height, ColorModel const& model, void const* pixels, int,
                 int scanSize) override {
    // Reallocating first makes the upload land in storage of the current size and format; blocks
    // uploaded before a reallocation are lost.
    allocateStaleStorage();
    // Blocks that do not lie inside the texture would make OpenGL reject the upload.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_) {
      return;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // OpenGL takes 0xAARRGGBB words as they stand, with the same bytes in the texture as the
    // decoded floats would give; only the rows are turned over.
    if (auto const* packed = dynamic_cast<PackedRgbColorModel const*>(&model); packed && packed->isArgb()) {
      // scanSize is a byte stride between source rows. Each copied row is width words long, and
      // the rows are taken from the block's last row upward.
      words_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      for (int row = 0; row < height; ++row) {
        std::memcpy(&words_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)],
                    static_cast<unsigned char const*>(pixels) +
                        static_cast<std::ptrdiff_t>(scanSize) * (height - 1 - row),
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
      }
      // The flip puts the image's bottom row at texture row 0. With height_ 10, a block at y 2 of
      // height 3 goes to texture rows 5 to 7, and image row 4 lands on row 5.
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, height_ - y - height, width, height, GL_BGRA,
                      GL_UNSIGNED_INT_8_8_8_8_REV, words_.data());
      return;
    }
    // The float components follow the texture's format: RGB when the last colour model had no
    // alpha, RGBA otherwise.
    int const components = hasAlpha_ ? 4 : 3;
    unsigned int const pixelBytes = model.getPixelSizeInBytes();
    buffer_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * components);
    float* out = buffer_.data();
    // One decode per pixel: the model's per-component getters decode the whole pixel each.
    Color color;
    for (int row = 0; row < height; ++row) {
      auto const* pixel = static_cast<unsigned char const*>(pixels) +
                          static_cast<std::ptrdiff_t>(scanSize) * (height - 1 - row);
      for (int column = 0; column < width; ++column, pixel += pixelBytes) {
        model.decodeSrgba(pixel, color);
        out = std::copy_n(color.getComponents(), components, out);
      }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, height_ - y - height, width, height, hasAlpha_ ? GL_RGBA : GL_RGB,
                    GL_FLOAT, buffer_.data());
  }

  void imageUpdate(Image*, ImageUpdateType, int, int, int, int) override {
    // Any number of updates during one production set a single flag, so they cause only one rerun.
    if (productionRunning_) {
      productionRequested_ = true;
    } else {
      productionRunning_ = true;
      produce();
    }
  }

 private:
  void produce() {
    if (ImageProducer* source = image_->getSource()) {
      source->produce();
    }
  }

  void resize(int width, int height) {
    width_ = width;
    height_ = height;
    textureWidth_ = powerOfTwoAtLeast(width);
    textureHeight_ = powerOfTwoAtLeast(height);
  }

  void allocateStorage() {
    // The same enum serves as internal and pixel format. The null data only reserves textureWidth_
    // by textureHeight_ texels with undefined contents, and the image fills the lower-left width_
    // by height_ of them.
    GLint const format = hasAlpha_ ? GL_RGBA : GL_RGB;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, format, textureWidth_, textureHeight_, 0, static_cast<GLenum>(format),
                 GL_UNSIGNED_BYTE, nullptr);
  }

  void allocateStaleStorage() {
    if (storageStale_) {
      allocateStorage();
      storageStale_ = false;
    }
  }

  util::Ref<Image> image_;
  GLuint texture_ = 0;
  int width_ = 0;
  int height_ = 0;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool hasAlpha_ = false;
  bool storageStale_ = false;
  bool productionRunning_ = false;
  bool productionRequested_ = false;
  // Scratch buffers reused across uploads; they keep the capacity of the largest block seen.
  std::vector<float> buffer_;
  std::vector<std::uint32_t> words_;
};

OglImageCache::OglImageCache() = default;

OglImageCache::~OglImageCache() = default;

unsigned int OglImageCache::getTexture(Image* image) {
  auto found = images_.find(image);
  if (found == images_.end()) {
    // The entry keeps its image referenced, so no other image can take over this pointer key while
    // the entry lives.
    found = images_.emplace(image, std::make_unique<ImageTexture>(image)).first;
  }
  return found->second->getTexture();
}

Dimension OglImageCache::getTextureSize(Image* image) const {
  auto found = images_.find(image);
  return found == images_.end() ? Dimension() : found->second->getTextureSize();
}

}  // namespace ui
