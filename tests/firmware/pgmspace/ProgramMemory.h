/* What the program-memory headers of the cores without AVR's toolchain (ESP8266's <pgmspace.h>,
 * Teensy's <avr/pgmspace.h>) give: a PROGMEM that places data in a section of its own, and
 * pgm_read_word and pgm_read_byte, here counting their reads, as careless with their argument
 * as some cores' are. */
#ifndef QUILLARK_TESTS_PROGRAM_MEMORY_H
#define QUILLARK_TESTS_PROGRAM_MEMORY_H

#include <stdint.h>

#define PROGMEM __attribute__((section("quillark_flash")))

#ifdef __cplusplus
extern "C" {
#endif
extern unsigned long quillark_flash_reads;
#ifdef __cplusplus
}
#endif

/* The argument goes unbracketed into a cast, as in cores that write these macros so: a caller
   that passes `table + 1` without brackets reads byte 1, not word 1. */
#define pgm_read_word(address) (++quillark_flash_reads, *(const uint16_t*)((uintptr_t)address))
#define pgm_read_byte(address) (++quillark_flash_reads, *(const uint8_t*)((uintptr_t)address))

#endif
