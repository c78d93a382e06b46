/* SPDX-License-Identifier: MIT */
/* quillark_frames.h - plays the frames of an animation that quillark-convert --frames wrote.
 *
 * C99 and C++, one header, no allocation. quillark-convert --frames --header spinner.gif
 * writes every frame as a table of its own, then how long each frame shows:
 *
 *     const uint16_t spinner_0[] PROGMEM = {...};
 *     const uint16_t spinner_1[] PROGMEM = {...};
 *     ...
 *     const uint16_t spinner_delays[] PROGMEM =  //Delays: how long each frame shows, in ...
 *     {
 *     100,100,250,};
 *
 * and spinner.h with SPINNER_FRAMES (the count) and each frame's macros (SPINNER_0_WIDTH,
 * SPINNER_0_WORDS, ...). With --lvgl the file ends in spinner_frames, the frames' images in
 * their order, and const uint32_t spinner_delays[] instead.
 *
 * quillark_frame_at tells which frame shows a given number of milliseconds after the
 * animation started, the animation starting over after its last frame:
 *
 *     #include "spinner.h"
 *     #include "quillark_frames.h"
 *
 *     uint16_t frame = quillark_frame_at(spinner_delays, SPINNER_FRAMES, millis() - start);
 *     switch (frame) {
 *         case 0: draw_table(spinner_0, SPINNER_0_WORDS); break;
 *         case 1: draw_table(spinner_1, SPINNER_1_WORDS); break;
 *         ...
 *     }
 *
 * Frame k shows from the sum of the delays before it for delays[k] milliseconds; a frame of
 * delay 0 never shows, unless every delay is 0, when frame 0 stays. To play the animation
 * once, stop when the time passes quillark_frames_duration. The delays of a table are read with
 * QUILLARK_READ_WORD (quillark_table.h), from program memory on AVR; quillark_lvgl_frame_at
 * reads LVGL's uint32_t delays as plain memory.
 */
#ifndef QUILLARK_FRAMES_H
#define QUILLARK_FRAMES_H

#include <stdint.h>

#include "quillark_table.h"

/* How long one pass over the frames lasts: the sum of their delays, in milliseconds. */
static inline uint32_t quillark_frames_duration(const uint16_t* delays, uint16_t count) {
  uint32_t total = 0;
  uint16_t frame;
  for (frame = 0; frame < count; ++frame)
    total += QUILLARK_READ_WORD(delays + frame);
  return total;
}

/* The frame (0 to count - 1) that shows `elapsed` milliseconds after the animation started,
   looping; 0 when count is 0. */
static inline uint16_t quillark_frame_at(const uint16_t* delays, uint16_t count, uint32_t elapsed) {
  const uint32_t total = quillark_frames_duration(delays, count);
  uint32_t left;
  uint16_t frame;
  if (total == 0) return 0;
  left = elapsed % total;
  for (frame = 0; frame + 1 < count; ++frame) {
    const uint16_t delay = QUILLARK_READ_WORD(delays + frame);
    if (left < delay) break;
    left -= delay;
  }
  return frame;
}

/* The same for the const uint32_t delays of LVGL's images, in plain memory; a sum beyond
   2^32 - 1 milliseconds (some 49 days) is held at that. */
static inline uint16_t quillark_lvgl_frame_at(const uint32_t* delays, uint16_t count,
                                              uint32_t elapsed) {
  uint32_t total = 0, left;
  uint16_t frame;
  for (frame = 0; frame < count; ++frame)
    total = delays[frame] > UINT32_MAX - total ? UINT32_MAX : total + delays[frame];
  if (total == 0) return 0;
  left = elapsed % total;
  for (frame = 0; frame + 1 < count; ++frame) {
    if (left < delays[frame]) break;
    left -= delays[frame];
  }
  return frame;
}

#endif
