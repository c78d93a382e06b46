/* SPDX-License-Identifier: MIT */
/* quillark_display.h - draws a table on a display that takes an address window and then runs
 * of one colour, cut to the part of the picture that lies on the display.
 *
 * C++ (11 or later), for the display-library adapters beside it (quillark_adafruit_gfx.h,
 * quillark_tft_espi.h, quillark_lovyangfx.h); include one of those rather than this one. They
 * draw compressed tables with draw_runs and plain ones with push_rows, which hands a plain
 * table's words where they lie to the library's own bitmap call. For draw_runs an adapter is a
 * small class with these members:
 *
 *     int32_t width(), height()           the display's size in its current rotation
 *     void begin(x, y, width, height)     starts writing and sets the address window,
 *                                         which always lies on the display
 *     void fill(uint16_t colour, uint32_t count)
 *                                         writes count pixels of one colour into the window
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
  uint16_t left, right, top, bottom;

  bool empty() const { return left >= right || top >= bottom; }
};

/* 32-bit sums: x + width passes int16_t near its end, and int is 16 bits on AVR. */
inline visible_part clip(int16_t x, int16_t y, uint16_t width, uint16_t height,
                         int32_t screen_width, int32_t screen_height) {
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
  part.left = (uint16_t)left;
  part.right = (uint16_t)right;
  part.top = (uint16_t)top;
  part.bottom = (uint16_t)bottom;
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
  window_writer(Display& display, uint16_t width, uint16_t height, const visible_part& part)
      : display_(display),
        part_(part),
        width_(width),
        whole_(part.left == 0 && part.right == width && part.top == 0 && part.bottom == height) {}

  /* False once the rows below the visible part begin: the rest of the table is not needed. */
  bool wants_more() const { return row_ < part_.bottom; }

  void take(uint16_t colour, uint32_t count) {
    if (whole_) { /* nothing to cut: the window takes the picture's runs as they come */
      add(colour, count);
      return;
    }
    while (count != 0 && row_ < part_.bottom) {
      const uint32_t in_row = (uint32_t)(width_ - column_);
      const uint16_t n = (uint16_t)(count < in_row ? count : in_row);
      if (row_ >= part_.top) {
        const uint16_t from = column_ > part_.left ? column_ : part_.left;
        const uint16_t to =
            (uint32_t)column_ + n < part_.right ? (uint16_t)(column_ + n) : part_.right;
        if (from < to) add(colour, (uint32_t)(to - from));
      }
      count -= n;
      column_ = (uint16_t)(column_ + n);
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
  void add(uint16_t colour, uint32_t count) {
    if (count_ != 0 && colour != colour_) {
      display_.fill(colour_, count_);
      count_ = 0;
    }
    colour_ = colour;
    count_ += count;
  }

  Display& display_;
  const visible_part part_;
  const uint16_t width_;
  const bool whole_;
  uint16_t column_ = 0;
  uint16_t row_ = 0;
  uint16_t colour_ = 0;
  uint32_t count_ = 0; /* pixels of colour_ not yet written */
};

/* Draws a compressed table with its top-left corner at (x, y), a run at a time. */
template <class Display>
void draw_runs(Display& display, int16_t x, int16_t y, const uint16_t* table, unsigned int length) {
  quillark_reader reader;
  quillark_begin(&reader, table, length);
  const visible_part part =
      clip(x, y, reader.width, reader.height, display.width(), display.height());
  if (part.empty()) return;
  display.begin(part.x, part.y, (uint16_t)(part.right - part.left),
                (uint16_t)(part.bottom - part.top));
  window_writer<Display> writer(display, reader.width, reader.height, part);
  uint16_t colour;
  uint32_t count;
  while (writer.wants_more() && (count = quillark_next_run(&reader, &colour)) != 0)
    writer.take(colour, count);
  writer.finish();
  display.end();
}

/* A plain table's pixel words where they lie, as the rows that the library calls reading a
   bitmap take: `rows` whole rows from `first`, then `rest` pixels of one more row when the
   table ends inside it. A table that ends early holds fewer rows than its height. */
struct plain_rows {
  const uint16_t* first;
  uint16_t width, height; /* the picture's */
  uint16_t rows, rest;
};

inline plain_rows rows_of(const uint16_t* table, unsigned int length) {
  quillark_reader reader;
  quillark_begin(&reader, table, length);
  plain_rows bitmap;
  bitmap.first = reader.next;
  bitmap.width = reader.width;
  bitmap.height = reader.height;
  bitmap.rows = bitmap.rest = 0;
  if (reader.width != 0) {
    const uint32_t pixels = (uint32_t)reader.width * reader.height;
    const uint32_t held = (uint32_t)(reader.end - reader.next);
    const uint32_t words = held < pixels ? held : pixels;
    bitmap.rows = (uint16_t)(words / reader.width);
    bitmap.rest = (uint16_t)(words % reader.width);
  }
  return bitmap;
}

/* Hands a plain table at (x, y) to a library call that cuts a bitmap to the screen itself,
   push(x, y, width, height, words): its whole rows in one call, the row it ends inside in a
   second. Nothing is handed over when no pixel lies on the screen. */
template <class Push>
void push_rows(int16_t x, int16_t y, const uint16_t* table, unsigned int length,
               int32_t screen_width, int32_t screen_height, Push push) {
  const plain_rows bitmap = rows_of(table, length);
  const uint16_t held = (uint16_t)(bitmap.rows + (bitmap.rest != 0 ? 1 : 0));
  if (clip(x, y, bitmap.width, held, screen_width, screen_height).empty()) return;
  if (bitmap.rows != 0) push(x, y, bitmap.width, bitmap.rows, bitmap.first);
  if (bitmap.rest != 0)
    push(x, (int16_t)(y + bitmap.rows), bitmap.rest, (uint16_t)1,
         bitmap.first + (uint32_t)bitmap.rows * bitmap.width);
}

}  // namespace quillark

#endif /* QUILLARK_DISPLAY_H */
