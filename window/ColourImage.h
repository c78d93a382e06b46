#pragma once

#include <QImage>
#include <cstdint>

namespace quillark {

// Colours as a surface stores them (0x00BBGGRR), `stride` colours from one row to the next,
// as an image the window system can paint.
QImage ColourImage(const uint32_t* colours, int width, int height, int stride);

}  // namespace quillark
