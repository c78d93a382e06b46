/* A descriptor that quillark_lvgl.h must refuse to make: QUILLARK_TEST_TABLE names the table
   (natural, swapped or packed, of LvglTables.h) and QUILLARK_TEST_NAME its macros' prefix. */
#include "firmware/quillark_lvgl.h"
#include "lvgl.h"
#include "tests/firmware/LvglTables.h"

/* One level more, so that the names given on the command line are expanded before pasting. */
#define REFUSED_IMAGE(table, TABLE) QUILLARK_LV_IMAGE(refused_image, table, TABLE)

REFUSED_IMAGE(QUILLARK_TEST_TABLE, QUILLARK_TEST_NAME);
