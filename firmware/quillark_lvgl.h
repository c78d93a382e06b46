/* SPDX-License-Identifier: MIT */
/* quillark_lvgl.h - makes an LVGL image descriptor of a plain table, for LVGL 8 and 9.
 *
 *     #include "lvgl.h"
 *     #include "logo.h"             // quillark-convert -u --header: LOGO_WIDTH, LOGO_HEIGHT, ...
 *     #include "quillark_lvgl.h"
 *
 *     QUILLARK_LV_IMAGE(logo_image, logo, LOGO);
 *
 *     void show_logo(void)
 *     {
 *         lv_obj_t* image = lv_image_create(lv_screen_active());
 *         lv_image_set_src(image, &logo_image);
 *     }
 *
 * On LVGL 8 the calls are lv_img_create(lv_scr_act()) and lv_img_set_src.
 *
 * The macro defines `const lv_image_dsc_t logo_image` (lv_img_dsc_t on LVGL 8) whose data are
 * the table's words after its size word, read by LVGL straight from where the table lies.
 * That serves targets whose flash reads like memory (ESP32, ARM), not AVR nor ESP8266's
 * PROGMEM. The macro takes the table's name twice, as declared and in capitals, because the
 * preprocessor cannot make LOGO_WIDTH out of logo. Other files reach the descriptor with
 * `extern const lv_image_dsc_t logo_image;` (lv_img_dsc_t on LVGL 8).
 *
 * The compile fails, naming the descriptor, for a compressed table, which LVGL cannot read,
 * and for a table whose byte order LVGL would misread:
 *   LVGL 8  the table's byte order must be the one LV_COLOR_16_SWAP sets (--swap-bytes when it
 *           is 1), LV_COLOR_DEPTH must be 16, and neither side may pass 2047 pixels, the most
 *           its image header holds;
 *   LVGL 9  a natural table gets LV_COLOR_FORMAT_RGB565, a swapped one
 *           LV_COLOR_FORMAT_RGB565_SWAPPED, a format LVGL has from 9.3 on and draws only with
 *           LV_DRAW_SW_SUPPORT_RGB565_SWAPPED set (lv_conf.h).
 *
 * LVGL 8 draws nothing of an image one pixel wide or one pixel high: give such a picture a
 * second row or column.
 *
 * `quillark-convert --lvgl` writes LVGL's own images instead, which need no header of Quillark's
 * but some of LVGL's options (lv_conf.h) for some kinds:
 *   --compress rle     (LVGL 9) LV_USE_RLE 1, whose decoder expands the image into RAM;
 *   --compress lz4     (LVGL 9) LV_USE_LZ4_INTERNAL 1, or LV_USE_LZ4_EXTERNAL 1 with a liblz4
 *                      that gives LZ4_decompress_safe, likewise into RAM;
 *   --binary           a file system driver (LV_USE_FS_STDIO, LV_USE_FS_POSIX, LV_USE_FS_FATFS
 *                      or one registered with lv_fs_drv_register) for the letter of the path
 *                      given to lv_image_set_src (lv_img_set_src on LVGL 8), "S:logo.bin";
 *   argb8565, al88, argb8888_premultiplied and --swap-bytes rgb565
 *                      LVGL 9.1, 9.2, 9.3 and 9.3 on, and the software renderer's support of
 *                      the format where it has a setting (LV_DRAW_SW_SUPPORT_...);
 *   --depth (LVGL 8)   LV_COLOR_DEPTH of that value, and at 16 the LV_COLOR_16_SWAP of
 *                      --swap-bytes; true_color_chroma_keyed keeps LV_COLOR_CHROMA_KEY at its
 *                      default, #00FF00 (lv_color_hex(0x00ff00)).
 * Each image's file refuses to compile (#error) where the version or the colour depth is not
 * the one it needs; the other options it cannot see.
 */
#ifndef QUILLARK_LVGL_H
#define QUILLARK_LVGL_H

#include <stdint.h>

#include "lvgl.h"

#if defined(__AVR__)
#error "LVGL reads images as memory, and AVR flash is not memory: draw tables with the readers"
#endif
#ifndef LVGL_VERSION_MAJOR
#error "quillark_lvgl.h needs LVGL's lvgl.h, which defines LVGL_VERSION_MAJOR"
#endif

/* C99 has no static assertion: an array of negative size fails the compile, under its name. */
#define QUILLARK_LV_REQUIRE(name, condition) extern const char name[(condition) ? 1 : -1]

#define QUILLARK_LV_DATA(table, TABLE) \
  .data_size = (uint32_t)(TABLE##_WORDS - 1) * 2u, .data = (const uint8_t*)((table) + 1)

#if LVGL_VERSION_MAJOR >= 9

#if LVGL_VERSION_MAJOR > 9 || LVGL_VERSION_MINOR >= 3
#define QUILLARK_LV_RGB565(TABLE) \
  ((TABLE##_SWAPPED) ? LV_COLOR_FORMAT_RGB565_SWAPPED : LV_COLOR_FORMAT_RGB565)
/* The software renderer draws swapped images only when built with their support, which
   lv_conf.h can turn off and which is absent without the software renderer. */
#if defined(LV_DRAW_SW_SUPPORT_RGB565_SWAPPED) && LV_DRAW_SW_SUPPORT_RGB565_SWAPPED
#define QUILLARK_LV_REQUIRE_ORDER(descriptor, TABLE)
#else
#define QUILLARK_LV_REQUIRE_ORDER(descriptor, TABLE)                                            \
  QUILLARK_LV_REQUIRE(descriptor##_needs_LV_DRAW_SW_SUPPORT_RGB565_SWAPPED_for_a_swapped_table, \
                      !(TABLE##_SWAPPED));
#endif
#else
#define QUILLARK_LV_RGB565(TABLE) LV_COLOR_FORMAT_RGB565
#define QUILLARK_LV_REQUIRE_ORDER(descriptor, TABLE) \
  QUILLARK_LV_REQUIRE(descriptor##_needs_LVGL_9_3_for_a_swapped_table, !(TABLE##_SWAPPED));
#endif

/* The reserved fields are left to zero unnamed, whichever of them an LVGL 9 release has. C++
   warns of the fields that designated initializers leave out; C does not. */
#if defined(__cplusplus) && defined(__GNUC__)
/* _Pragma takes one string literal: two joined ones would not do. */
/* clang-format off */
#define QUILLARK_LV_RESERVED_BEGIN \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"")
/* clang-format on */
#define QUILLARK_LV_RESERVED_END _Pragma("GCC diagnostic pop")
#else
#define QUILLARK_LV_RESERVED_BEGIN
#define QUILLARK_LV_RESERVED_END
#endif

/* Ends on a second declaration of the descriptor, which takes the caller's semicolon. */
#define QUILLARK_LV_IMAGE(descriptor, table, TABLE)                              \
  QUILLARK_LV_REQUIRE(descriptor##_needs_a_plain_table, !(TABLE##_COMPRESSED));  \
  QUILLARK_LV_REQUIRE_ORDER(descriptor, TABLE)                                   \
  extern const lv_image_dsc_t descriptor;                                        \
  QUILLARK_LV_RESERVED_BEGIN                                                     \
  const lv_image_dsc_t descriptor = {.header = {.magic = LV_IMAGE_HEADER_MAGIC,  \
                                                .cf = QUILLARK_LV_RGB565(TABLE), \
                                                .flags = 0,                      \
                                                .w = TABLE##_WIDTH,              \
                                                .h = TABLE##_HEIGHT,             \
                                                .stride = TABLE##_WIDTH * 2u},   \
                                     QUILLARK_LV_DATA(table, TABLE)};            \
  QUILLARK_LV_RESERVED_END                                                       \
  extern const lv_image_dsc_t descriptor

#else /* LVGL 8 */

#define QUILLARK_LV_IMAGE(descriptor, table, TABLE)                                \
  QUILLARK_LV_REQUIRE(descriptor##_needs_a_plain_table, !(TABLE##_COMPRESSED));    \
  QUILLARK_LV_REQUIRE(descriptor##_needs_LV_COLOR_DEPTH_16, LV_COLOR_DEPTH == 16); \
  QUILLARK_LV_REQUIRE(descriptor##_has_a_side_above_LVGL_8s_2047_pixels,           \
                      TABLE##_WIDTH <= 2047 && TABLE##_HEIGHT <= 2047);            \
  QUILLARK_LV_REQUIRE(descriptor##_byte_order_differs_from_LV_COLOR_16_SWAP,       \
                      !(TABLE##_SWAPPED) == !(LV_COLOR_16_SWAP));                  \
  extern const lv_img_dsc_t descriptor;                                            \
  const lv_img_dsc_t descriptor = {.header = {.cf = LV_IMG_CF_TRUE_COLOR,          \
                                              .always_zero = 0,                    \
                                              .reserved = 0,                       \
                                              .w = TABLE##_WIDTH,                  \
                                              .h = TABLE##_HEIGHT},                \
                                   QUILLARK_LV_DATA(table, TABLE)}

#endif

#endif /* QUILLARK_LVGL_H */
