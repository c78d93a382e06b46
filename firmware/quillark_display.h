/* quillark_display.h - draws a table on a display that takes an address window and then runs
 * of one colour, cut to the part of the picture that lies on the display.
 *
 * C++ (11 or later), for the display-library adapters beside it (quillark_adafruit_gfx.h,
 * quillark_tft_espi.h, quillark_lovyangfx.h); include one of those rather than this one. An
 * adapter is a small class with these members:
 *
 *     int32_t width(), height()           the display's size in its current rotation
 *     void begin(x, y, width, height)     starts writing and sets the address window,
 *                                         which always lies on the display
 *     void fill(uint16_t colour, count)   writes count pixels of one colour into the window
 *     void end()                          ends writing
 *
 * Pixels go into the window row by row and wrap at its right edge, so a run may span rows.
 */
#ifndef QUILLARK_DISPLAY_H
#define QUILLARK_DISPLAY_H

#ifndef __cplusplus
#error "quillark_display.h is C++: include the adapter of your display library from C++ code"
#endif

#include <stdint.h>

#include "quillark_table.h"

namespace quillark {

/* The columns [left, right) and rows [top, bottom) of a picture that lie on the display. */
struct visible_part {
  int16_t x, y; /* where column `left` and row `top` land on the display */
  uint8_t left, right, top, bottom;

  bool empty() const { return left >= right || top >= bottom; }
};

/* 32-bit sums: x + width passes int16_t near its end, and int is 16 bits on AVR. */
inline visible_part clip(int16_t x, int16_t y, uint8_t width, uint8_t height, int32_t screen_width,
                         int32_t screen_height) {
  visible_part part;
  const int32_t left = x < 0 ? -(int32_t)x : 0;
  const int32_t top = y < 0 ? -(int32_t)y : 0;
  const int32_t right = screen_width - x < width ? screen_width - x : width;
  const int32_t bottom = screen_height - y < height ? screen_height - y : height;
  if (left >= right || top >= bottom) {
    part.x = part.y = 0;
    part.left = part.right = part.top = part.bottom = 0;
    return part;
  }
  part.left = (uint8_t)left;
  part.right = (uint8_t)right;
  part.top = (uint8_t)top;
  part.bottom = (uint8_t)bottom;
  part.x = (int16_t)(x + left);
  part.y = (int16_t)(y + top);
  return part;
}

/* Takes the picture's runs in reading order and hands the display the pixels that fall on it.
   Pixels of one colour that follow each other in the window go out as one run: a plain table's
   equal neighbours, and the two ends of a run that the window's edge cut, cost one call. */
template <class Display>
class window_writer {
 public:
  window_writer(Display& display, uint8_t width, uint8_t height, const visible_part& part)
      : display_(display),
        part_(part),
        width_(width),
        whole_(part.left == 0 && part.right == width && part.top == 0 && part.bottom == height) {}

  /* False once the rows below the visible part begin: the rest of the table is not needed. */
  bool wants_more() const { return row_ < part_.bottom; }

  void take(uint16_t colour, uint16_t count) {
    if (whole_) { /* nothing to cut: the window takes the picture's runs as they come */
      add(colour, count);
      return;
    }
    while (count != 0 && row_ < part_.bottom) {
      const uint16_t in_row = (uint16_t)(width_ - column_);
      const uint8_t n = (uint8_t)(count < in_row ? count : in_row);
      if (row_ >= part_.top) {
        const uint8_t from = column_ > part_.left ? column_ : part_.left;
        const uint8_t to = column_ + n < part_.right ? (uint8_t)(column_ + n) : part_.right;
        if (from < to) add(colour, (uint16_t)(to - from));
      }
      count = (uint16_t)(count - n);
      column_ = (uint8_t)(column_ + n);
      if (column_ == width_) {
        column_ = 0;
        ++row_;
      }
    }
  }

  void finish() {
    if (count_ != 0) display_.fill(colour_, count_);
    count_ = 0;
  }

 private:
  void add(uint16_t colour, uint16_t count) {
    if (count_ != 0 && colour != colour_) {
      display_.fill(colour_, count_);
      count_ = 0;
    }
    colour_ = colour;
    count_ = (uint16_t)(count_ + count);
  }

  Display& display_;
  const visible_part part_;
  const uint8_t width_;
  const bool whole_;
  uint8_t column_ = 0;
  uint8_t row_ = 0;
  uint16_t colour_ = 0;
  uint16_t count_ = 0; /* pixels of colour_ not yet written; at most 255 x 255 */
};

/* A plain table's size for the library calls that read its words themselves: the height is
   cut to the rows the table holds whole, 0 when it holds none. */
struct bitmap_size {
  int16_t width, height;
};

inline bitmap_size whole_rows(const uint16_t* table, unsigned int length) {
  quillark_reader reader;
  quillark_begin(&reader, table, length);
  bitmap_size size;
  size.width = reader.width;
  size.height = 0;
  if (reader.width != 0) {
    const unsigned int rows = (length - 1) / reader.width;
    size.height = (int16_t)(rows < reader.height ? rows : reader.height);
  }
  return size;
}

/* Draws a plain table, or a compressed one, with its top-left corner at (x, y). */
template <class Display>
void draw(Display& display, int16_t x, int16_t y, const uint16_t* table, unsigned int length,
          bool compressed) {
  quillark_reader reader;
  quillark_begin(&reader, table, length);
  const visible_part part =
      clip(x, y, reader.width, reader.height, display.width(), display.height());
  if (part.empty()) return;
  display.begin(part.x, part.y, (uint16_t)(part.right - part.left),
                (uint16_t)(part.bottom - part.top));
  window_writer<Display> writer(display, reader.width, reader.height, part);
  uint16_t colour;
  if (compressed) {
    uint16_t count;
    while (writer.wants_more() && (count = quillark_next_run(&reader, &colour)) != 0)
      writer.take(colour, count);
  } else {
    while (writer.wants_more() && quillark_next_plain(&reader, &colour))
      writer.take(colour, 1);
  }
  writer.finish();
  display.end();
}

}  // namespace quillark

#endif /* QUILLARK_DISPLAY_H */
