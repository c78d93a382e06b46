/* Three hand-made tables of a 3 x 2 picture, each with the macros that quillark-convert
   --header writes for it: a natural plain one, a byte-swapped plain one and a compressed one;
   and the declarations of two plain tables at LVGL 8's largest side and past it. */
#ifndef QUILLARK_TESTS_FIRMWARE_LVGLTABLES_H
#define QUILLARK_TESTS_FIRMWARE_LVGLTABLES_H

#include <stdint.h>

#ifndef PROGMEM
#define PROGMEM
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define NATURAL_WIDTH 3
#define NATURAL_HEIGHT 2
#define NATURAL_WORDS 7
#define NATURAL_COMPRESSED 0
#define NATURAL_SWAPPED 0
extern const uint16_t natural[NATURAL_WORDS] PROGMEM;

#define SWAPPED_WIDTH 3
#define SWAPPED_HEIGHT 2
#define SWAPPED_WORDS 7
#define SWAPPED_COMPRESSED 0
#define SWAPPED_SWAPPED 1
extern const uint16_t swapped[SWAPPED_WORDS] PROGMEM;

#define PACKED_WIDTH 3
#define PACKED_HEIGHT 2
#define PACKED_WORDS 4
#define PACKED_COMPRESSED 1
#define PACKED_SWAPPED 0
extern const uint16_t packed[PACKED_WORDS] PROGMEM;

#define WIDEST_WIDTH 2047
#define WIDEST_HEIGHT 1
#define WIDEST_WORDS 2051
#define WIDEST_COMPRESSED 0
#define WIDEST_SWAPPED 0
extern const uint16_t widest[WIDEST_WORDS] PROGMEM;

#define TALL_WIDTH 1
#define TALL_HEIGHT 2048
#define TALL_WORDS 2052
#define TALL_COMPRESSED 0
#define TALL_SWAPPED 0
extern const uint16_t tall[TALL_WORDS] PROGMEM;

#ifdef __cplusplus
}
#endif

#endif
