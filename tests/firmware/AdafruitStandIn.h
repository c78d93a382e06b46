#ifndef QUILLARK_TESTS_FIRMWARE_ADAFRUITSTANDIN_H
#define QUILLARK_TESTS_FIRMWARE_ADAFRUITSTANDIN_H

#include <Adafruit_SPITFT.h>

#include "tests/firmware/RecordingPanel.h"

namespace quillark_test {

// A display driver on Adafruit_SPITFT, as Adafruit_ILI9341 is one, that records on a panel.
class RecordingSpitft : public Adafruit_SPITFT {
 public:
  explicit RecordingSpitft(RecordingPanel& panel);

  void setAddrWindow(uint16_t x, uint16_t y, uint16_t w, uint16_t h) override;

  RecordingPanel& panel;
};

}  // namespace quillark_test

#endif
