#pragma once

#include <memory>
#include <vector>

#include "ui/color/Color.h"
#include "ui/graphics/BufferedImageProducer.h"
#include "ui/graphics/Image.h"
#include "ui/graphics/Raster.h"
#include "ui/graphics/TileListener.h"
#include "util/Ref.h"

namespace ui {

enum BufferedImageType : int {
  BUFFERED_IMAGE_TYPE_INT_RGB = 0,
  BUFFERED_IMAGE_TYPE_INT_RGBA = 1,
};

// An in-memory image kept in tiles of 16 x 16 pixels, so that writes and their
// notifications stay local. Single-threaded: used on the thread that paints.
class BufferedImage : public Image {
 public:
  static constexpr int TILE_SIZE = 16;
  // Larger sizes (width times height) give an empty image with a warning: 16384 x 16384.
  static constexpr long long MAX_PIXELS = 1LL << 28;

  // 0xAARRGGBB pixels with alpha.
  BufferedImage(int width, int height);
  // The type is ignored: the pixels are always 0xAARRGGBB with alpha.
  BufferedImage(int width, int height, BufferedImageType type);
  // Retains `model`; null gives 0xAARRGGBB pixels without alpha.
  BufferedImage(int width, int height, ColorModel* model);

  void flush() override {}
  int getHeight() const override { return height_; }
  ImageProducer* getSource() override { return &producer_; }
  int getWidth() const override { return width_; }

  ColorModel* getColorModel() const { return model_.get(); }
  // The pixel's address in its tile; null outside the image.
  unsigned char* getPixel(int x, int y);

  // Writes outside the image are ignored.
  void setPixel(int x, int y, Color const& color);
  void setPixel(int x, int y, unsigned int argb) { setPixel(x, y, Color(argb, true)); }
  void setPixel(int x, int y, float red, float green, float blue) { setPixel(x, y, Color(red, green, blue)); }
  void setPixel(int x, int y, float red, float green, float blue, float alpha) {
    setPixel(x, y, Color(red, green, blue, alpha));
  }
  // Copies the raster's pixels, moved by (dx, dy), where they overlap the image. Each tile
  // written is announced to the tile listeners once for the whole copy (not when a caller
  // holds it writable already).
  void setData(Raster const& raster) { setData(raster, 0, 0); }
  void setData(Raster const& raster, int dx) { setData(raster, dx, 0); }
  void setData(Raster const& raster, int dx, int dy);

  // Null outside the tile grid.
  Raster* getTile(int tileX, int tileY);
  int getTileCountX() const { return tileCountX_; }
  int getTileCountY() const { return tileCountY_; }
  int getTileWidth() const { return TILE_SIZE; }
  int getTileHeight() const { return TILE_SIZE; }
  // Null when the tile is already held writable (or does not exist).
  Raster* getWritableTile(int tileX, int tileY);
  void releaseWritableTile(int tileX, int tileY);
  bool isTileWritable(int tileX, int tileY) const;
  bool hasTileWriters() const { return writableTileCount_ > 0; }
  void addTileListener(TileListener* listener) { tileListeners_.addListener(listener); }
  void removeTileListener(TileListener* listener) { tileListeners_.removeListener(listener); }

 private:
  BufferedImage(int width, int height, util::Ref<ColorModel> model);

  int tileIndex(int tileX, int tileY) const;
  void notifyTileListeners(int tileX, int tileY, bool willBeWritable);

  int width_;
  int height_;
  int tileCountX_;
  int tileCountY_;
  std::vector<std::unique_ptr<Raster>> tiles_;
  std::vector<bool> tileWritable_;
  int writableTileCount_ = 0;
  util::ListenerList<TileListener> tileListeners_;
  BufferedImageProducer producer_;
  util::Ref<ColorModel> model_;
};

}  // namespace ui
