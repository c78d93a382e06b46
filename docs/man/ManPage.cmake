# Writes a manual page OUT from its template IN, its @...@ filled in; for quillark-convert its
# FORMATS section (@FORMATS@) is made of what `quillark-convert --list-formats --verbose`
# prints, and its PICTURES section (@PICTURES@) of what `quillark-convert --list-pictures`
# prints, so that the page lists the formats and the pictures the program has.
#   cmake -DIN=<page.in> -DOUT=<page> -DPROJECT_VERSION=<v> -DFIRMWARE_HEADER=<path>
#         [-DCONVERTER=<quillark-convert>] -P ManPage.cmake

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/ConverterLines.cmake")

# Text as troff takes it: backslashes and hyphens escaped.
function(_troff text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(FORMATS "")
if(CONVERTER)
  quillark_converter_lines(lines "${CONVERTER}" --list-formats --verbose)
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
set(PICTURES "")
if(CONVERTER)
  quillark_converter_lines(lines "${CONVERTER}" --list-pictures)
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" columns "${line}")
    list(GET columns 1 extensions)
    list(GET columns 3 summary)
    _troff("${summary}" summary)
    string(REGEX REPLACE "([^ ]+)" ".\\1" extensions "${extensions}")
    string(REPLACE " " ", " extensions "${extensions}")
    string(APPEND PICTURES ".TP\n.I ${extensions}\n${summary}.\n")
  endforeach()
endif()
configure_file("${IN}" "${OUT}" @ONLY)
