# Writes the desktop entry OUT from its template IN: its MIME types (@MIME_TYPES@) and the
# kinds among its keywords (@PICTURE_KEYWORDS@) are the pictures that
# `quillark-convert --list-pictures` lists, the window's kinds too.
#   cmake -DIN=<entry.desktop.in> -DOUT=<entry.desktop> -DCONVERTER=<quillark-convert>
#         -P DesktopEntry.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/ConverterLines.cmake")
quillark_converter_lines(lines "${CONVERTER}" --list-pictures)
set(MIME_TYPES "")
set(PICTURE_KEYWORDS "")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" columns "${line}")
  list(GET columns 0 name)
  list(GET columns 2 mime_type)
  string(TOUPPER "${name}" keyword)
  string(APPEND MIME_TYPES "${mime_type};")
  string(APPEND PICTURE_KEYWORDS "${keyword};")
endforeach()
configure_file("${IN}" "${OUT}" @ONLY)
