// Stand-in for u8g2's U8g2lib.h: the members that quillark_u8g2.h reaches, declared as the
// library declares them. LevelAdapterTest.cpp defines them, drawing as the library documents.
#ifndef U8G2LIB_HH
#define U8G2LIB_HH

#include <stdint.h>

// As u8g2.h: 16-bit coordinates where U8G2_16BIT is defined.
#ifdef U8G2_16BIT
typedef uint16_t u8g2_uint_t;
#else
typedef uint8_t u8g2_uint_t;
#endif

class U8G2 {
 public:
  void drawXBM(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t w, u8g2_uint_t h, const uint8_t* bitmap);
  void drawXBMP(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t w, u8g2_uint_t h, const uint8_t* bitmap);
  void drawBitmap(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t cnt, u8g2_uint_t h,
                  const uint8_t* bitmap);
};

#endif
