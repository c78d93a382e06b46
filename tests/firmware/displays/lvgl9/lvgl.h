/* Stand-in for LVGL 9's lvgl.h: the image descriptor types and flags of src/draw/lv_image_dsc.h
   and the colour formats of src/misc/lv_color.h that images are written in, with their fields
   and values as LVGL 9 declares them on a little-endian target, each colour format from the
   minor release that brought it, and the software renderer's settings of
   src/lv_conf_internal.h. LVGL_VERSION_MINOR, LV_USE_DRAW_SW and
   LV_DRAW_SW_SUPPORT_RGB565_SWAPPED may be set by a test, as lv_conf.h sets them. */
#ifndef LVGL_H
#define LVGL_H

#include <stddef.h>
#include <stdint.h>

#define LVGL_VERSION_MAJOR 9
#ifndef LVGL_VERSION_MINOR
#define LVGL_VERSION_MINOR 3
#endif

/* As src/lv_conf_internal.h sets them when lv_conf.h does not. */
#ifndef LV_USE_DRAW_SW
#define LV_USE_DRAW_SW 1
#endif
#if LV_USE_DRAW_SW == 1 && LVGL_VERSION_MINOR >= 3 && !defined(LV_DRAW_SW_SUPPORT_RGB565_SWAPPED)
#define LV_DRAW_SW_SUPPORT_RGB565_SWAPPED 1
#endif

#define LV_IMAGE_HEADER_MAGIC (0x19)

enum _lv_color_format_t {
  LV_COLOR_FORMAT_UNKNOWN = 0,
  LV_COLOR_FORMAT_L8 = 0x06,
  LV_COLOR_FORMAT_I1 = 0x07,
  LV_COLOR_FORMAT_I2 = 0x08,
  LV_COLOR_FORMAT_I4 = 0x09,
  LV_COLOR_FORMAT_I8 = 0x0A,
  LV_COLOR_FORMAT_A8 = 0x0E,
  LV_COLOR_FORMAT_RGB565 = 0x12,
  LV_COLOR_FORMAT_RGB565A8 = 0x14,
  LV_COLOR_FORMAT_RGB888 = 0x0F,
  LV_COLOR_FORMAT_ARGB8888 = 0x10,
  LV_COLOR_FORMAT_XRGB8888 = 0x11,
  LV_COLOR_FORMAT_A1 = 0x0B,
  LV_COLOR_FORMAT_A2 = 0x0C,
  LV_COLOR_FORMAT_A4 = 0x0D,
#if LVGL_VERSION_MINOR >= 1
  LV_COLOR_FORMAT_ARGB8565 = 0x13,
#endif
#if LVGL_VERSION_MINOR >= 2
  LV_COLOR_FORMAT_AL88 = 0x15,
#endif
#if LVGL_VERSION_MINOR >= 3
  LV_COLOR_FORMAT_ARGB8888_PREMULTIPLIED = 0x1A,
  LV_COLOR_FORMAT_RGB565_SWAPPED = 0x1B,
#endif
};
typedef uint8_t lv_color_format_t;

typedef enum {
  LV_IMAGE_FLAGS_PREMULTIPLIED = 0x0001,
  LV_IMAGE_FLAGS_COMPRESSED = 0x0008,
} lv_image_flags_t;

typedef struct {
  uint32_t magic : 8;
  uint32_t cf : 8;
  uint32_t flags : 16;

  uint32_t w : 16;
  uint32_t h : 16;
  uint32_t stride : 16;
  uint32_t reserved_2 : 16;
} lv_image_header_t;

typedef struct {
  lv_image_header_t header;
  uint32_t data_size;
  const uint8_t* data;
  const void* reserved;
  const void* reserved_2;
} lv_image_dsc_t;

/* The animation image of src/widgets/animimage/lv_animimage.h, which plays an array of
   images: LVGL's examples hand it their array of descriptors' addresses as const void **. */
typedef struct _lv_obj_t lv_obj_t;
void lv_animimg_set_src(lv_obj_t* img, const void* dsc[], size_t num);

#endif
