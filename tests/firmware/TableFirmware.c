/* A firmware that reads one table from flash with a reader of quillark_table.h and sends what
   it yields to the registers that the simulator harness watches, as a display driver would:
   pixels one by one, or runs as colour and count.
     QUILLARK_FIRMWARE_TABLE   the table's file
     QUILLARK_FIRMWARE_ARRAY   its array's name
     QUILLARK_FIRMWARE_READER  1 none: the body words as they stand, for comparing sizes and
                                 cycles; 2 quillark_next_plain; 3 quillark_next_compressed;
                                 4 quillark_next_run; 5 quillark_next_pixel */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/sleep.h>
#include <stdint.h>

#include QUILLARK_FIRMWARE_TABLE
#include "firmware/quillark_table.h"

#define TABLE QUILLARK_FIRMWARE_ARRAY

static inline void push_color(uint16_t colour) {
  GPIOR1 = (uint8_t)(colour >> 8);
  GPIOR1 = (uint8_t)colour;
}

static inline void fill_run(uint16_t colour, uint16_t count) {
  GPIOR2 = (uint8_t)(colour >> 8);
  GPIOR2 = (uint8_t)colour;
  GPIOR2 = (uint8_t)(count >> 8);
  GPIOR2 = (uint8_t)count;
}

int main(void) {
  GPIOR0 = QUILLARK_FIRMWARE_READER;
  {
#if QUILLARK_FIRMWARE_READER == 1
    const uint16_t* word;
    for (word = TABLE + 1; word != TABLE + QUILLARK_LENGTH(TABLE); ++word)
      push_color(pgm_read_word(word));
#else
    quillark_reader reader;
    uint16_t colour;
    quillark_begin(&reader, TABLE, QUILLARK_LENGTH(TABLE));
#if QUILLARK_FIRMWARE_READER == 2
    while (quillark_next_plain(&reader, &colour))
      push_color(colour);
#elif QUILLARK_FIRMWARE_READER == 3
    while (quillark_next_compressed(&reader, &colour))
      push_color(colour);
#elif QUILLARK_FIRMWARE_READER == 4
    uint16_t count;
    while ((count = quillark_next_run(&reader, &colour)) != 0)
      fill_run(colour, count);
#elif QUILLARK_FIRMWARE_READER == 5
    while (quillark_next_pixel(&reader, &colour))
      push_color(colour);
#endif
#endif
  }
  GPIOR0 = 0;
  cli();
  sleep_mode(); /* with interrupts off the simulator takes this as the end */
  return 0;
}
