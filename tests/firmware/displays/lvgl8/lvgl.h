/* Stand-in for LVGL 8's lvgl.h: the image descriptor types and colour formats of
   src/draw/lv_img_buf.h, with their fields as LVGL 8 declares them on a little-endian target,
   and the configuration that quillark_lvgl.h reads (lv_conf.h's values, which a test may
   override). */
#ifndef LVGL_H
#define LVGL_H

#include <stdint.h>

#define LVGL_VERSION_MAJOR 8
#define LVGL_VERSION_MINOR 3

#ifndef LV_COLOR_DEPTH
#define LV_COLOR_DEPTH 16
#endif
#ifndef LV_COLOR_16_SWAP
#define LV_COLOR_16_SWAP 0
#endif

enum {
  LV_IMG_CF_UNKNOWN = 0,
  LV_IMG_CF_RAW,
  LV_IMG_CF_RAW_ALPHA,
  LV_IMG_CF_RAW_CHROMA_KEYED,
  LV_IMG_CF_TRUE_COLOR,
  LV_IMG_CF_TRUE_COLOR_ALPHA,
  LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED,
  LV_IMG_CF_INDEXED_1BIT,
  LV_IMG_CF_INDEXED_2BIT,
  LV_IMG_CF_INDEXED_4BIT,
  LV_IMG_CF_INDEXED_8BIT,
  LV_IMG_CF_ALPHA_1BIT,
  LV_IMG_CF_ALPHA_2BIT,
  LV_IMG_CF_ALPHA_4BIT,
  LV_IMG_CF_ALPHA_8BIT
};

typedef struct {
  uint32_t cf : 5;
  uint32_t always_zero : 3;
  uint32_t reserved : 2;
  uint32_t w : 11;
  uint32_t h : 11;
} lv_img_header_t;

typedef struct {
  lv_img_header_t header;
  uint32_t data_size;
  const uint8_t* data;
} lv_img_dsc_t;

/* The animation image of src/extra/widgets/animimg/lv_animimg.h (8.3), which plays an array
   of images: LVGL's examples hand it their array of descriptors' addresses as const void **. */
typedef struct _lv_obj_t lv_obj_t;
void lv_animimg_set_src(lv_obj_t* img, const void* dsc[], uint8_t num);

#endif
