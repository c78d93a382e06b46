/* Stand-in for ESP8266 core's <pgmspace.h>. */
#include "../ProgramMemory.h"
