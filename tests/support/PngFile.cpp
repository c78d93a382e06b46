/*
 * Reads and writes PNG files through libpng for the tests. ReadPng uses the row-by-row interface
 * and has libpng bring what it finds to 8-bit RGB. WritePng packs the picture into RGBA bytes and
 * leaves the rest to the simplified interface. Both turn libpng's errors into std::runtime_error.
 */
#include "tests/support/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace quillark::testing {

Raster ReadPng(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw std::runtime_error("cannot open " + path);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Raster raster;
  // setjmp returns 0 at first; an error in a later libpng call jumps back here with another value,
  // and the structs are freed before the throw.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw std::runtime_error("cannot read " + path);
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  // Has to follow the conversions above, so that png_get_rowbytes counts the converted row, three
  // bytes a pixel.
  png_read_update_info(png, info);
  raster.width = static_cast<int>(png_get_image_width(png, info));
  raster.height = static_cast<int>(png_get_image_height(png, info));
  std::vector<png_byte> row(png_get_rowbytes(png, info));
  raster.colours.reserve(static_cast<size_t>(raster.width) * raster.height);
  for (int y = 0; y < raster.height; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < raster.width; ++x) {
      raster.colours.push_back(RGB(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return raster;
}

void WritePng(const std::string& path, const Raster& picture) {
  std::vector<png_byte> rgba;
  rgba.reserve(picture.colours.size() * 4);
  for (size_t i = 0; i < picture.colours.size(); ++i) {
    const uint32_t colour = picture.colours[i];
    // The byte order has to match PNG_FORMAT_RGBA below.
    rgba.insert(rgba.end(), {RedOf(colour), GreenOf(colour), BlueOf(colour),
                             picture.alpha.empty() ? png_byte{255} : picture.alpha[i]});
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  // The first 0 asks for no conversion to 8 bits; the second, as row stride, means rows packed
  // without gaps.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + path + ": " + image.message);
  }
}

}  // namespace quillark::testing
