# Writes a manual page OUT from its template IN, its @...@ filled in; for quillark-convert its
# FORMATS section (@FORMATS@) is made of what `quillark-convert --list-formats --verbose`
# prints, so that the page lists the formats the program has.
#   cmake -DIN=<page.in> -DOUT=<page> -DPROJECT_VERSION=<v> -DFIRMWARE_HEADER=<path>
#         [-DCONVERTER=<quillark-convert>] -P ManPage.cmake

# Text as troff takes it: backslashes and hyphens escaped.
function(_troff text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(FORMATS "")
if(CONVERTER)
  execute_process(COMMAND "${CONVERTER}" --list-formats --verbose OUTPUT_VARIABLE listed
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR listed STREQUAL "")
    message(FATAL_ERROR "${CONVERTER} --list-formats --verbose failed")
  endif()
  string(REPLACE ";" "\\;" listed "${listed}")
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" columns "${line}")
    list(GET columns 0 name)
    list(GET columns 1 family)
    list(GET columns 2 summary)
    list(GET columns 3 takes)
    list(GET columns 4 ignores)
    foreach(column name summary takes ignores)
      _troff("${${column}}" ${column})
    endforeach()
    string(REPLACE " " ", " takes "${takes}")
    string(REPLACE " " ", " ignores "${ignores}")
    string(APPEND FORMATS ".TP\n.B ${name}\n${family}: ${summary}.\n")
    if(NOT takes STREQUAL "\\-")
      string(APPEND FORMATS ".br\nTakes: ${takes}.\n")
    endif()
    if(NOT ignores STREQUAL "\\-")
      string(APPEND FORMATS "Accepted without effect: ${ignores}.\n")
    endif()
  endforeach()
endif()
configure_file("${IN}" "${OUT}" @ONLY)
