/* Steps through the delays of an animation as quillark-convert --frames writes them
   (QUILLARK_FRAMES_TABLE, the array `anim`, made from uneven_delays.gif) with
   quillark_frames.h: the animation's duration, then the frame that shows at times across three
   passes over it and near the end of a 32-bit count of milliseconds. On the host it checks the
   frames a few times show and prints the line the simulator prints of the same words, which
   the firmware sends to the harness's registers (SimavrRun.c) as a display driver would. */
#include <stdint.h>

#if defined(__AVR__)
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/sleep.h>

static void Send(uint16_t word) {
  GPIOR1 = (uint8_t)(word >> 8);
  GPIOR1 = (uint8_t)word;
}
#else
#include <stdio.h>

#include "PixelChecksum.h"
#define PROGMEM

static pixel_checksum sum;

static void Send(uint16_t word) {
  checksum_add(&sum, word);
}
#endif

#include QUILLARK_FRAMES_TABLE
#include "firmware/quillark_frames.h"

#define FRAMES ((uint16_t)QUILLARK_LENGTH(anim_delays))

int main(void) {
  uint32_t total, time;
  unsigned int step;
#if defined(__AVR__)
  GPIOR0 = 1;
#else
  /* The delays are 0, 100, 250, 0, 70 and 65540 ms, the last held as 65535: frame 0 and
     frame 3 never show. */
  static const struct {
    uint32_t time;
    uint16_t frame;
  } kShown[] = {{0, 1},   {99, 1},  {100, 2},   {349, 2},   {350, 4},
                {419, 4}, {420, 5}, {65954, 5}, {65955, 1}, {UINT32_MAX, 5}};
  unsigned int i;
  int failed = 0;
  for (i = 0; i < sizeof kShown / sizeof kShown[0]; ++i) {
    const uint16_t frame = quillark_frame_at(anim_delays, FRAMES, kShown[i].time);
    if (frame != kShown[i].frame) {
      fprintf(stderr, "at %lu ms frame %u shows, not %u\n", (unsigned long)kShown[i].time,
              (unsigned int)frame, (unsigned int)kShown[i].frame);
      failed = 1;
    }
  }
#endif
  total = quillark_frames_duration(anim_delays, FRAMES);
  Send((uint16_t)(total >> 16));
  Send((uint16_t)total);
  for (time = 0; time < 3 * total; time += 37)
    Send(quillark_frame_at(anim_delays, FRAMES, time));
  for (step = 0, time = UINT32_MAX - 300; step <= 100; ++step, time += 3)
    Send(quillark_frame_at(anim_delays, FRAMES, time));
#if defined(__AVR__)
  GPIOR0 = 0;
  cli();
  sleep_mode(); /* with interrupts off the simulator takes this as the end */
  return 0;
#else
  checksum_print("words", &sum);
  printf("\n");
  return failed;
#endif
}
