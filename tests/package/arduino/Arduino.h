// The little of the Arduino core that the library's example sketch uses, so that the sketch
// builds outside the Arduino IDE: on the host, where it runs, and with avr-g++.
#pragma once

#include <stddef.h>
#include <stdint.h>

// Every core's Arduino.h brings its PROGMEM.
#ifdef __AVR__
#include <avr/pgmspace.h>
#else
#define PROGMEM
#endif

class HardwareSerial {
 public:
  void begin(unsigned long baud);
  size_t print(char c);
  size_t println();
};

extern HardwareSerial Serial;

void setup();
void loop();
