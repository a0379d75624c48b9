#include "ui/graphics/ImageReaderPng.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/ComponentRgbColorModel.h"
#include "ui/graphics/LinearRgbColorSpace.h"
#include "util/Log.h"

namespace ui {

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

constexpr std::size_t kSignatureSize = 8;

// Deflate expands its input at most 1032-fold, so a file holds at least 1/1032 of the pixel bytes
// its header announces. Checking this before the pixels are allocated keeps a damaged header in
// a 100-byte file from costing a gigabyte.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

bool readSignature(FILE* file) {
  png_byte signature[kSignatureSize];
  return std::fread(signature, 1, kSignatureSize, file) == kSignatureSize &&
         png_sig_cmp(signature, 0, kSignatureSize) == 0;
}

[[noreturn]] void onError(png_structp png, png_const_charp message) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    auto const* fileName = static_cast<char const*>(png_get_error_ptr(png));
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "ImageReaderPng: failed to read '" << fileName << "': " << message << ".";
  }
  png_longjmp(png, 1);
}

// The most pixel bytes the rest of the file can hold, or no bound when its size cannot be told;
// leaves the position where it was.
std::uint64_t maxPixelBytes(FILE* file) {
  constexpr std::uint64_t unbounded = std::numeric_limits<std::uint64_t>::max();
  long const position = std::ftell(file);
  if (position < 0 || std::fseek(file, 0, SEEK_END) != 0) {
    return unbounded;
  }
  long const end = std::ftell(file);
  if (std::fseek(file, position, SEEK_SET) != 0 || end < position) {
    return unbounded;
  }
  return static_cast<std::uint64_t>(end - position) * kMaxDeflateRatio;
}

// Warnings (odd colour profiles, unknown chunks) do not stop decoding.
void onWarning(png_structp, png_const_charp) {}

struct Decoded {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool hasAlpha = false;
  std::size_t rowBytes = 0;
  std::vector<png_byte> pixels;
  std::vector<png_bytep> rows;
};

// Kept free of objects with destructors: libpng leaves it by longjmp on any error. The
// buffers live in `out`, which belongs to the caller.
bool decode(png_structp png, png_infop info, png_infop endInfo, FILE* file, std::uint64_t maxPixelBytes,
            Decoded& out) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_init_io(png, file);
  png_set_sig_bytes(png, kSignatureSize);
  png_set_user_limits(png, ImageReaderPng::MAX_DIMENSION, ImageReaderPng::MAX_DIMENSION);
  png_read_info(png, info);
  // Before any transform, so this counts the pixels as the file stores them.
  std::uint64_t const pixelBits = std::uint64_t{png_get_image_width(png, info)} *
                                  png_get_image_height(png, info) * png_get_bit_depth(png, info) *
                                  png_get_channels(png, info);
  if ((pixelBits + 7) / 8 > maxPixelBytes) {
    png_error(png, "file too short for the image size it declares");
  }

  png_byte const colorType = png_get_color_type(png, info);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_palette_to_rgb(png);
  }
  if (png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_tRNS_to_alpha(png);
  }
  if (png_get_bit_depth(png, info) == 16) {
    png_set_strip_16(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  png_byte const channels = png_get_channels(png, info);
  if (png_get_bit_depth(png, info) != 8 || (channels != 3 && channels != 4)) {
    png_error(png, "unsupported pixel layout");
  }
  out.width = png_get_image_width(png, info);
  out.height = png_get_image_height(png, info);
  out.hasAlpha = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA;
  out.rowBytes = png_get_rowbytes(png, info);
  if (out.rowBytes < std::size_t{out.width} * channels) {
    png_error(png, "inconsistent row size");
  }
  out.pixels.resize(out.rowBytes * out.height);
  out.rows.resize(out.height);
  for (png_uint_32 y = 0; y < out.height; ++y) {
    out.rows[y] = out.pixels.data() + y * out.rowBytes;
  }
  png_read_image(png, out.rows.data());
  png_read_end(png, endInfo);
  return true;
}

util::Ref<BufferedImage> createImage(Decoded const& decoded) {
  auto const space = util::Ref<ColorSpace>::adopt(new LinearRgbColorSpace());
  auto const model = util::Ref<ColorModel>::adopt(
      new ComponentRgbColorModel(space.get(), COLOR_MODEL_STORAGE_BYTE, decoded.hasAlpha));
  auto image = util::Ref<BufferedImage>::adopt(
      new BufferedImage(static_cast<int>(decoded.width), static_cast<int>(decoded.height), model.get()));
  int const channels = decoded.hasAlpha ? 4 : 3;
  for (png_uint_32 y = 0; y < decoded.height; ++y) {
    png_byte const* sample = decoded.rows[y];
    for (png_uint_32 x = 0; x < decoded.width; ++x, sample += channels) {
      int const alpha = decoded.hasAlpha ? sample[3] : 255;
      image->setPixel(static_cast<int>(x), static_cast<int>(y),
                      Color(int{sample[0]}, int{sample[1]}, int{sample[2]}, alpha));
    }
  }
  return image;
}

}  // namespace

bool ImageReaderPng::hasPngSignature(char const* path) {
  File file(std::fopen(path, "rb"));
  return file && readSignature(file.get());
}

util::Ref<BufferedImage> ImageReaderPng::read() {
  File file(std::fopen(getFileName(), "rb"));
  if (!file || !readSignature(file.get())) {
    return nullptr;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, const_cast<char*>(getFileName()), onError, onWarning);
  if (!png) {
    return nullptr;
  }
  png_infop info = png_create_info_struct(png);
  png_infop endInfo = png_create_info_struct(png);
  Decoded decoded;
  bool const ok =
      info && endInfo && decode(png, info, endInfo, file.get(), maxPixelBytes(file.get()), decoded);
  png_destroy_read_struct(&png, info ? &info : nullptr, endInfo ? &endInfo : nullptr);
  return ok ? createImage(decoded) : nullptr;
}

}  // namespace ui
