/* Image descriptors made by quillark_lvgl.h in C, for the tables the LVGL version at hand can
   take: QUILLARK_TEST_NATURAL and QUILLARK_TEST_SWAPPED say which. */
#include "firmware/quillark_lvgl.h"
#include "lvgl.h"
#include "tests/firmware/LvglTables.h"

const uint16_t natural[NATURAL_WORDS] PROGMEM = {0x0302, 0xF800, 0x07E0, 0x001F,
                                                 0xFFFF, 0x0000, 0x1234};
const uint16_t swapped[SWAPPED_WORDS] PROGMEM = {0x0302, 0x00F8, 0xE007, 0x1F00,
                                                 0xFFFF, 0x0000, 0x3412};
const uint16_t packed[PACKED_WORDS] PROGMEM = {0x0302, 0xF800, 0xF800, 6};

#if QUILLARK_TEST_NATURAL
QUILLARK_LV_IMAGE(natural_image, natural, NATURAL);
#endif
#if QUILLARK_TEST_SWAPPED
QUILLARK_LV_IMAGE(swapped_image, swapped, SWAPPED);
#endif
