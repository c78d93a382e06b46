/* Stand-in for Teensy core's <avr/pgmspace.h>. */
#include "../../ProgramMemory.h"
