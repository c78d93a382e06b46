/* Reads a plain table that quillark-convert --header wrote, with either header, compiled as a
 * source of its own as an Arduino sketch's tables are. Where the toolchain has a PROGMEM (the
 * program-memory header on the include path), the table must lie in program memory and every word
 * must be read with pgm_read_word; where it has none, it is an ordinary constant, read directly. */
#include <stdint.h>
#include <stdio.h>

#include "flash.h"
#include "quillark_table.h"

unsigned long quillark_flash_reads;

/* The linker marks the ends of a section whose name is an identifier; absent, they are null. */
extern const char __start_quillark_flash[] __attribute__((weak));
extern const char __stop_quillark_flash[] __attribute__((weak));

int main(void) {
  const uintptr_t at = (uintptr_t)flash;
  const int in_flash = __start_quillark_flash != NULL && at >= (uintptr_t)__start_quillark_flash &&
                       at < (uintptr_t)__stop_quillark_flash;
  quillark_reader reader;
  uint16_t colour;
  unsigned long pixels = 0;
  unsigned long expected_reads;

  quillark_begin(&reader, flash, FLASH_WORDS);
  while (quillark_next_plain(&reader, &colour))
    ++pixels;
  if (pixels != (unsigned long)FLASH_WIDTH * FLASH_HEIGHT) {
    fprintf(stderr, "%lu pixels read, the picture has %d\n", pixels, FLASH_WIDTH * FLASH_HEIGHT);
    return 1;
  }
  if (in_flash != QUILLARK_EXPECT_PROGRAM_MEMORY) {
    fprintf(stderr, in_flash ? "the table is in program memory, which the toolchain lacks\n"
                             : "the table is not in program memory\n");
    return 1;
  }
  /* The header's words (an extended header's format word twice: checked, then kept) and each
     pixel's word. */
  expected_reads = QUILLARK_EXPECT_PROGRAM_MEMORY ? pixels + (FLASH_FIRST_PIXEL == 1 ? 1 : 5) : 0;
  if (quillark_flash_reads != expected_reads) {
    fprintf(stderr, "%lu words read with pgm_read_word, not %lu\n", quillark_flash_reads,
            expected_reads);
    return 1;
  }
  return 0;
}
