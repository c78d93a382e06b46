// Runs a sketch's setup() on the host, its serial output going to standard output.
#include <cstdio>

#include "Arduino.h"

HardwareSerial Serial;

void HardwareSerial::begin(unsigned long) {}

size_t HardwareSerial::print(char c) {
  return std::putchar(c) == EOF ? 0 : 1;
}

size_t HardwareSerial::println() {
  return std::fputs("\r\n", stdout) == EOF ? 0 : 2;
}

int main() {
  setup();
  return 0;
}
