/*
 * Encodes 8-bit RGBA pixels into a PNG file with libpng, either from a caller's byte buffer or
 * from a BufferedImage converted pixel by pixel to sRGBA. libpng reports errors through onError,
 * which logs with the path passed in as the error pointer and then longjmps back into encode.
 * encode then returns false, and writeRgba still destroys the write struct and closes the file.
 */
#include "ui/graphics/ImageWriterPng.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "ui/graphics/BufferedImage.h"
#include "util/Log.h"

namespace ui {

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    auto const* fileName = static_cast<char const*>(png_get_error_ptr(png));
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "ImageWriterPng: failed to write '" << fileName << "': " << message << ".";
  }
  png_longjmp(png, 1);
}

// Warnings are dropped, so they neither log nor stop encoding.
void onWarning(png_structp, png_const_charp) {}

// Left by longjmp on any error, so it holds no objects with destructors.
bool encode(png_structp png, png_infop info, FILE* file, int width, int height, png_bytep const* rows) {
  // setjmp returns nonzero only when onError jumps back here.
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_init_io(png, file);
  // One non-interlaced RGBA image with 8 bits per sample, so each row is exactly width × 4 bytes,
  // matching the row pointers writeRgba builds.
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows));
  png_write_end(png, nullptr);
  return true;
}

unsigned char toByte(float component) {
  // Clamped to 0..1, then rounded to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255.
  return static_cast<unsigned char>(std::clamp(component, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

bool ImageWriterPng::writeRgba(char const* path, int width, int height, unsigned char const* rgba) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path, "wb"));
  // Zero or negative sizes are refused with the same log line as a file that cannot be opened.
  if (!file || width <= 0 || height <= 0) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "ImageWriterPng: cannot write '" << path << "'.";
    }
    return false;
  }
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, const_cast<char*>(path), onError, onWarning);
  if (!png) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // Row y starts y × width × 4 bytes into the buffer; for width 3 the third row starts at byte 24.
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    rows[y] = const_cast<png_bytep>(rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
  }
  bool const ok = info && encode(png, info, file.get(), width, height, rows.data());
  // Both structs are destroyed on success and failure alike; the file closes when `file` goes out
  // of scope.
  png_destroy_write_struct(&png, info ? &info : nullptr);
  // Flushing here turns write errors held in the stdio buffer into a false result.
  return ok && std::fflush(file.get()) == 0;
}

bool ImageWriterPng::write(char const* path, BufferedImage& image) {
  int const width = image.getWidth();
  int const height = image.getHeight();
  // A height below zero gives an empty buffer, and writeRgba then refuses the size.
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width) *
                                  static_cast<std::size_t>(std::max(height, 0)) * 4);
  Color color;
  unsigned char* out = rgba.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, out += 4) {
      // The colour model turns each stored pixel into sRGBA components, which are written as bytes
      // in component order 0 to 3.
      image.getColorModel()->decodeSrgba(image.getPixel(x, y), color);
      for (int i = 0; i < 4; ++i) {
        out[i] = toByte(color.getComponents()[i]);
      }
    }
  }
  return writeRgba(path, width, height, rgba.data());
}

}  // namespace ui
