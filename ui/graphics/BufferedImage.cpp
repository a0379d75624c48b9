/*
 * Stores an image as a row-major grid of square 16-pixel raster tiles that share one color model,
 * and clamps impossible sizes to an empty image. Pixel writes go through the tile's write claim. A
 * tile nobody holds is claimed, written and released, so its listeners hear true and then false; a
 * tile a caller already holds is written without notice. setData works tile by tile and row by
 * row, as a raw copy when both sides use the ARGB-with-alpha packed model and through sRGBA colors
 * otherwise.
 */
#include "ui/graphics/BufferedImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "ui/graphics/PackedRgbColorModel.h"
#include "util/Log.h"

namespace ui {

namespace {

bool tooLarge(int width, int height) {
  // Computed in long long so the product of two ints cannot overflow; e.g. 20000 x 20000 is
  // 400,000,000, above 268,435,456, so the image becomes 0 x 0.
  return static_cast<long long>(std::max(width, 0)) * std::max(height, 0) > BufferedImage::MAX_PIXELS;
}

// Negative sizes count as 0; a size no memory could hold gives 0 x 0.
int sideFor(int side, bool tooLarge) {
  return tooLarge ? 0 : std::max(side, 0);
}

// Example: 33 pixels give 2 + 1 = 3 tiles, while 32 give exactly 2.
int tilesFor(int pixels) {
  // Rounded up without adding first, which could pass int's end.
  return pixels > 0 ? pixels / BufferedImage::TILE_SIZE + (pixels % BufferedImage::TILE_SIZE != 0) : 0;
}

bool isArgbWithAlpha(ColorModel const* model) {
  auto const* packed = dynamic_cast<PackedRgbColorModel const*>(model);
  return packed != nullptr && packed->hasAlpha() && packed->isArgb();
}

util::Ref<ColorModel> heldOrOpaque(ColorModel* model) {
  // A null model is replaced by an opaque ARGB model.
  return model ? util::Ref<ColorModel>(model) : util::Ref<ColorModel>(PackedRgbColorModel::createArgb(false));
}

}  // namespace

BufferedImage::BufferedImage(int width, int height)
    : BufferedImage(width, height, PackedRgbColorModel::createArgb(true)) {}

BufferedImage::BufferedImage(int width, int height, BufferedImageType)
    : BufferedImage(width, height, PackedRgbColorModel::createArgb(true)) {}

BufferedImage::BufferedImage(int width, int height, ColorModel* model)
    : BufferedImage(width, height, heldOrOpaque(model)) {}

// Members are initialised in declaration order, so the tile counts read the already clamped width_
// and height_, and producer_ only stores a reference to this object.
BufferedImage::BufferedImage(int width, int height, util::Ref<ColorModel> model)
    : width_(sideFor(width, tooLarge(width, height))),
      height_(sideFor(height, tooLarge(width, height))),
      tileCountX_(tilesFor(width_)),
      tileCountY_(tilesFor(height_)),
      producer_(*this),
      model_(std::move(model)) {
  if (tooLarge(width, height) && util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "BufferedImage: " << width << " x " << height << " pixels is beyond the limit of " << MAX_PIXELS
        << "; the image is empty.";
  }
  tiles_.reserve(static_cast<std::size_t>(tileCountX_) * static_cast<std::size_t>(tileCountY_));
  for (int tileY = 0; tileY < tileCountY_; ++tileY) {
    for (int tileX = 0; tileX < tileCountX_; ++tileX) {
      int const x = tileX * TILE_SIZE;
      int const y = tileY * TILE_SIZE;
      // Edge tiles are cut to what remains; e.g. a width of 33 gives tile widths 16, 16 and 1.
      Rectangle const bounds(x, y, std::min(TILE_SIZE, width_ - x), std::min(TILE_SIZE, height_ - y));
      tiles_.push_back(std::make_unique<Raster>(bounds, model_.get()));
    }
  }
  // No tile starts out claimed.
  tileWritable_.assign(tiles_.size(), false);
}

int BufferedImage::tileIndex(int tileX, int tileY) const {
  if (tileX < 0 || tileY < 0 || tileX >= tileCountX_ || tileY >= tileCountY_) {
    return -1;
  }
  // Row-major order: with 3 tiles per row, tile (1, 2) is index 7.
  return tileY * tileCountX_ + tileX;
}

unsigned char* BufferedImage::getPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return nullptr;
  }
  return tiles_[tileIndex(x / TILE_SIZE, y / TILE_SIZE)]->getPixel(x, y);
}

void BufferedImage::setPixel(int x, int y, Color const& color) {
  unsigned char* pixel = getPixel(x, y);
  if (!pixel) {
    return;
  }
  int const tileX = x / TILE_SIZE;
  int const tileY = y / TILE_SIZE;
  // A tile that a caller holds writable is written as it is: it has already been announced.
  bool const taken = getWritableTile(tileX, tileY) != nullptr;
  // When the claim succeeds here, the write is bracketed by a true notification and a false one.
  model_->encodeSrgba(color, pixel);
  if (taken) {
    releaseWritableTile(tileX, tileY);
  }
}

void BufferedImage::setData(Raster const& raster, int dx, int dy) {
  int const left = std::max(0, raster.getMinX() + dx);
  int const top = std::max(0, raster.getMinY() + dy);
  int const right = std::min(width_, raster.getMinX() + dx + raster.getWidth());
  // The copy is clipped to the image: a 10 x 10 raster at (0, 0) with dx = -4 fills columns 0 to
  // 5, reading raster columns 4 to 9.
  int const bottom = std::min(height_, raster.getMinY() + dy + raster.getHeight());
  if (left >= right || top >= bottom) {
    return;
  }
  // Pixels of one and the same encoding go over as they stand; the round trip through sRGBA
  // would give back the same bytes at far greater cost (a glyph atlas is all such copies).
  bool const copy = isArgbWithAlpha(raster.getColorModel()) && isArgbWithAlpha(model_.get());
  // Tile by tile, each announced once for all its pixels (setPixel would announce every pixel).
  Color color;
  // The tile range covers the clipped area inclusively; using bottom - 1 keeps a span that ends on
  // a tile edge from reaching into the next row of tiles.
  for (int tileY = top / TILE_SIZE; tileY <= (bottom - 1) / TILE_SIZE; ++tileY) {
    for (int tileX = left / TILE_SIZE; tileX <= (right - 1) / TILE_SIZE; ++tileX) {
      bool const taken = getWritableTile(tileX, tileY) != nullptr;
      int const rowLeft = std::max(left, tileX * TILE_SIZE);
      int const rowRight = std::min(right, (tileX + 1) * TILE_SIZE);
      for (int y = std::max(top, tileY * TILE_SIZE); y < std::min(bottom, (tileY + 1) * TILE_SIZE); ++y) {
        if (copy) {
          // Within a tile, each row is one contiguous run of 4-byte pixels, so one move per row
          // suffices.
          std::memmove(getPixel(rowLeft, y), raster.getPixel(rowLeft - dx, y - dy),
                      static_cast<std::size_t>(rowRight - rowLeft) * sizeof(std::uint32_t));
          continue;
        }
        for (int x = rowLeft; x < rowRight; ++x) {
          // `color` is reused for every pixel.
          raster.getColorModel()->decodeSrgba(raster.getPixel(x - dx, y - dy), color);
          model_->encodeSrgba(color, getPixel(x, y));
        }
      }
      if (taken) {
        releaseWritableTile(tileX, tileY);
      }
    }
  }
}

Raster* BufferedImage::getTile(int tileX, int tileY) {
  int const index = tileIndex(tileX, tileY);
  return index < 0 ? nullptr : tiles_[index].get();
}

Raster* BufferedImage::getWritableTile(int tileX, int tileY) {
  int const index = tileIndex(tileX, tileY);
  // A second claim on a held tile fails; this is how setPixel and setData tell a caller's claim
  // from their own.
  if (index < 0 || tileWritable_[index]) {
    return nullptr;
  }
  tileWritable_[index] = true;
  ++writableTileCount_;
  notifyTileListeners(tileX, tileY, true);
  return tiles_[index].get();
}

void BufferedImage::releaseWritableTile(int tileX, int tileY) {
  int const index = tileIndex(tileX, tileY);
  // Releasing a tile that is not held does nothing, so no unmatched false notification is sent.
  if (index < 0 || !tileWritable_[index]) {
    return;
  }
  tileWritable_[index] = false;
  --writableTileCount_;
  notifyTileListeners(tileX, tileY, false);
}

bool BufferedImage::isTileWritable(int tileX, int tileY) const {
  int const index = tileIndex(tileX, tileY);
  return index >= 0 && tileWritable_[index];
}

void BufferedImage::notifyTileListeners(int tileX, int tileY, bool willBeWritable) {
  tileListeners_.notify(
      [&](TileListener* listener) { listener->tileUpdate(this, tileX, tileY, willBeWritable); });
}

}  // namespace ui
