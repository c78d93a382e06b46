/* Runs a table-reading firmware on a simulated ATmega328P and prints, for each pass of it,
   the pixels it sent out and the cycles the pass took. The firmware talks through the general
   purpose I/O registers as it would to a display:
     GPIOR0  a reader's number starts its pass (1 the body words as they stand, 2 plain,
             3 compressed, 4 runs, 5 pixels of a table that says its kind, 6 the inks of
             planes, 7 the planes drawn, 8 an index table drawn), 0 ends it;
     GPIOR1  one pixel, high byte first;
     GPIOR2  a run: colour, then count, each high byte first.
   Exits 0 when the firmware stops itself with interrupts off, 1 when it does not, 2 when it
   cannot be run. */
#include <sim_avr.h>
#include <sim_elf.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kGpior0 = 0x3E, kGpior1 = 0x4A, kGpior2 = 0x4B };
static const avr_cycle_count_t kCycleLimit = 200000000; /* far beyond any table */
static const char* const kReaders[] = {"",       "words",  "plain",        "compressed",   "runs",
                                       "pixels", "planes", "drawn-planes", "drawn-indices"};
enum { kReaderCount = sizeof kReaders / sizeof kReaders[0] };

#include "PixelChecksum.h"

typedef struct pass {
  uint8_t reader; /* 0 outside a pass */
  avr_cycle_count_t start;
  pixel_checksum sum;
  uint8_t bytes[4];
  unsigned int byteCount;
} pass;

static void MarkPass(avr_t* avr, avr_io_addr_t addr, uint8_t value, void* param) {
  pass* current = param;
  (void)addr;
  if (value != 0) {
    pass fresh = {value, avr->cycle, {0, 0, 0}, {0}, 0};
    *current = fresh;
    return;
  }
  if (current->reader == 0) return;
  checksum_print(current->reader < kReaderCount ? kReaders[current->reader] : "unknown",
                 &current->sum);
  printf(" cycles %llu\n", (unsigned long long)(avr->cycle - current->start));
  current->reader = 0;
}

static uint16_t Word(const uint8_t* bytes) {
  return (uint16_t)(bytes[0] << 8 | bytes[1]);
}

static void TakePixelByte(avr_t* avr, avr_io_addr_t addr, uint8_t value, void* param) {
  pass* current = param;
  (void)avr, (void)addr;
  current->bytes[current->byteCount++] = value;
  if (current->byteCount < 2) return;
  checksum_add(&current->sum, Word(current->bytes));
  current->byteCount = 0;
}

static void TakeRunByte(avr_t* avr, avr_io_addr_t addr, uint8_t value, void* param) {
  pass* current = param;
  uint16_t count;
  (void)avr, (void)addr;
  current->bytes[current->byteCount++] = value;
  if (current->byteCount < 4) return;
  for (count = Word(current->bytes + 2); count != 0; --count)
    checksum_add(&current->sum, Word(current->bytes));
  current->byteCount = 0;
}

/* The simulator keeps its core and its interrupt lines until the process ends: avr_terminate
   releases neither. Tells a leak-checking build not to count them. */
const char* __lsan_default_suppressions(void);
const char* __lsan_default_suppressions(void) {
  return "leak:libsimavr\n";
}

static void ReleaseFirmware(elf_firmware_t* firmware) {
  uint32_t i;
  for (i = 0; i < firmware->symbolcount; ++i)
    free(firmware->symbol[i]);
  free(firmware->symbol);
  free(firmware->flash);
  free(firmware->eeprom);
  free(firmware->fuse);
  free(firmware->lockbits);
}

/* Keeps the simulator's own messages off standard output, which carries the passes. */
static void LogToStandardError(avr_t* avr, const int level, const char* format, va_list ap) {
  (void)avr;
  if (level <= LOG_WARNING) vfprintf(stderr, format, ap);
}

int main(int argc, char** argv) {
  elf_firmware_t firmware;
  avr_t* avr;
  pass current = {0, 0, {0, 0, 0}, {0}, 0};
  int state = cpu_Running;

  memset(&firmware, 0, sizeof firmware);
  avr_global_logger_set(LogToStandardError);
  if (argc != 2) {
    fprintf(stderr, "usage: %s FIRMWARE.elf\n", argv[0]);
    return 2;
  }
  if (elf_read_firmware(argv[1], &firmware) != 0) {
    fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 2;
  }
  avr = avr_make_mcu_by_name("atmega328p");
  if (avr == NULL) return 2;
  avr_init(avr);
  if (firmware.flashsize > avr->flashend + 1) {
    fprintf(stderr, "%s: %s needs %u bytes of flash, the MCU has %u\n", argv[0], argv[1],
            (unsigned)firmware.flashsize, (unsigned)(avr->flashend + 1));
    avr_terminate(avr);
    ReleaseFirmware(&firmware);
    return 2;
  }
  firmware.frequency = 16000000;
  avr_load_firmware(avr, &firmware);
  avr_register_io_write(avr, kGpior0, MarkPass, &current);
  avr_register_io_write(avr, kGpior1, TakePixelByte, &current);
  avr_register_io_write(avr, kGpior2, TakeRunByte, &current);

  while (state != cpu_Done && state != cpu_Crashed && avr->cycle < kCycleLimit)
    state = avr_run(avr);
  avr_terminate(avr);
  ReleaseFirmware(&firmware);
  if (state != cpu_Done) {
    fprintf(stderr, "%s: the firmware did not stop by itself\n", argv[0]);
    return 1;
  }
  return 0;
}
