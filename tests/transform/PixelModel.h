#pragma once

#include <cstdint>
#include <vector>

#include "picture/Raster.h"
#include "transform/Rectangle.h"

namespace quillark::testing {

// What crop, trim, rotate and flip do, said pixel by pixel the plainest way: each pixel of
// the picture is carried to where it lands (the stages instead look up where each pixel of
// the result comes from). Alpha goes with the colours; a picture without alpha stays so.

struct Pixel {
  uint32_t colour;
  uint8_t alpha;
};

inline Pixel PixelAt(const Raster& picture, int x, int y) {
  const size_t i = static_cast<size_t>(y) * picture.width + x;
  return {picture.colours[i], picture.alpha.empty() ? uint8_t{255} : picture.alpha[i]};
}

inline Raster Blank(int width, int height, bool withAlpha) {
  Raster picture{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  if (withAlpha) picture.alpha.assign(picture.colours.size(), 0);
  return picture;
}

inline void Put(Raster& picture, int x, int y, Pixel pixel) {
  const size_t i = static_cast<size_t>(y) * picture.width + x;
  picture.colours[i] = pixel.colour;
  if (!picture.alpha.empty()) picture.alpha[i] = pixel.alpha;
}

inline Raster ModelCrop(const Raster& picture, Rectangle area) {
  Raster result = Blank(area.width, area.height, !picture.alpha.empty());
  for (int y = area.top; y < area.top + area.height; ++y) {
    for (int x = area.left; x < area.left + area.width; ++x)
      Put(result, x - area.left, y - area.top, PixelAt(picture, x, y));
  }
  return result;
}

// A quarter turn clockwise: the top row becomes the right-hand column, read downwards.
inline Raster ModelQuarterTurn(const Raster& picture) {
  Raster result = Blank(picture.height, picture.width, !picture.alpha.empty());
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x)
      Put(result, picture.height - 1 - y, x, PixelAt(picture, x, y));
  }
  return result;
}

inline Raster ModelRotate(Raster picture, int quarterTurns) {
  for (int turn = 0; turn < quarterTurns; ++turn)
    picture = ModelQuarterTurn(picture);
  return picture;
}

// Left and right swapped, or top and bottom.
inline Raster ModelMirror(const Raster& picture, bool horizontally) {
  Raster result = Blank(picture.width, picture.height, !picture.alpha.empty());
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      Put(result, horizontally ? picture.width - 1 - x : x,
          horizontally ? y : picture.height - 1 - y, PixelAt(picture, x, y));
    }
  }
  return result;
}

// Peels off, side by side, an outer row or column while every pixel of it equals the
// top-left pixel, until no side can be peeled; a picture that is all border keeps its
// top-left pixel.
inline Rectangle ModelTrim(const Raster& picture) {
  const Pixel corner = PixelAt(picture, 0, 0);
  auto border = [&](int x, int y) {
    const Pixel pixel = PixelAt(picture, x, y);
    if (pixel.alpha == 0 && corner.alpha == 0) return true;
    return pixel.alpha == corner.alpha && pixel.colour == corner.colour;
  };
  int left = 0, top = 0, right = picture.width, bottom = picture.height;
  auto rowIsBorder = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!border(x, y)) return false;
    }
    return true;
  };
  auto columnIsBorder = [&](int x) {
    for (int y = top; y < bottom; ++y) {
      if (!border(x, y)) return false;
    }
    return true;
  };
  for (bool peeled = true; peeled && left < right && top < bottom;) {
    peeled = false;
    if (rowIsBorder(top)) {
      ++top;
      peeled = true;
    } else if (rowIsBorder(bottom - 1)) {
      --bottom;
      peeled = true;
    } else if (columnIsBorder(left)) {
      ++left;
      peeled = true;
    } else if (columnIsBorder(right - 1)) {
      --right;
      peeled = true;
    }
  }
  if (left >= right || top >= bottom) return {0, 0, 1, 1};
  return {left, top, right - left, bottom - top};
}

}  // namespace quillark::testing
