# Writes the tables of a 255 x 240 picture whose compressed table fills the flash that the
# largest of the given firmwares leaves, each built with a table of TRIAL_WORDS words.
#   cmake -DAVR_SIZE=... -DFLASH=BYTES -DTRIAL_WORDS=N -DFIRMWARES=A.elf,B.elf
#         -DSIZED_PICTURE=... -DPLAIN=... -DCOMPRESSED=... -P FillFlash.cmake
string(REPLACE "," ";" firmwares "${FIRMWARES}")
set(code 0)
foreach(firmware IN LISTS firmwares)
  execute_process(COMMAND ${AVR_SIZE} -C --mcu=atmega328p ${firmware}
                  OUTPUT_VARIABLE report COMMAND_ERROR_IS_FATAL ANY)
  if(NOT report MATCHES "Program: *([0-9]+) bytes")
    message(FATAL_ERROR "no program size in the report on ${firmware}:\n${report}")
  endif()
  math(EXPR size "${CMAKE_MATCH_1} - 2 * ${TRIAL_WORDS}")
  if(size GREATER code)
    set(code ${size})
  endif()
endforeach()
math(EXPR words "(${FLASH} - ${code}) / 2")
message(STATUS "A compressed table of ${words} words fills the flash beside ${code} bytes of code")
execute_process(COMMAND ${SIZED_PICTURE} ${words} ${PLAIN} ${COMPRESSED} COMMAND_ERROR_IS_FATAL ANY)
