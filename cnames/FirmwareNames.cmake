# Writes OUTPUT, a C++ source of FirmwareHeaderOf (FirmwareNames.h): every name that the
# Quillark firmware headers in FOLDER define (each quillark_... or QUILLARK_... macro, function
# and type), with the header that defines it.
#   cmake -DFOLDER=<firmware> -DOUTPUT=<file.cpp> -P FirmwareNames.cmake
file(GLOB headers "${FOLDER}/*.h")
list(SORT headers)
set(owners)
foreach(header IN LISTS headers)
  get_filename_component(name "${header}" NAME)
  file(READ "${header}" text)
  string(REGEX MATCHALL "#[ \t]*define[ \t]+(quillark|QUILLARK)_[A-Za-z0-9_]*" macros "${text}")
  list(TRANSFORM macros REPLACE "^#[ \t]*define[ \t]+" "")
  string(REGEX MATCHALL "inline [^(;{}=]*[ *&]quillark_[A-Za-z0-9_]*[ \t]*\\(" functions
         "${text}")
  list(TRANSFORM functions REPLACE "^.*[ *&](quillark_[A-Za-z0-9_]*)[ \t]*\\($" "\\1")
  string(REGEX MATCHALL "(typedef struct|})[ \t]+quillark_[A-Za-z0-9_]*" types "${text}")
  list(TRANSFORM types REPLACE "^(typedef struct|})[ \t]+" "")
  foreach(identifier IN LISTS macros functions types)
    if(NOT DEFINED owner_${identifier})
      set(owner_${identifier} "${name}")
      list(APPEND owners "${identifier}")
    endif()
  endforeach()
endforeach()
list(SORT owners)
set(rows "")
foreach(identifier IN LISTS owners)
  string(APPEND rows "    {\"${identifier}\", \"${owner_${identifier}}\"},\n")
endforeach()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [=[// Made by cnames/FirmwareNames.cmake from the firmware headers; do not edit.
#include <algorithm>
#include <iterator>

#include "cnames/FirmwareNames.h"

namespace quillark {
namespace {

struct FirmwareName {
  std::string_view name;
  std::string_view header;
};

// In byte order.
constexpr FirmwareName kNames[] = {
@rows@};

}  // namespace

std::string_view FirmwareHeaderOf(std::string_view name) {
  const auto found = std::lower_bound(
      std::begin(kNames), std::end(kNames), name,
      [](const FirmwareName& entry, std::string_view wanted) { return entry.name < wanted; });
  return found != std::end(kNames) && found->name == name ? found->header : std::string_view();
}

}  // namespace quillark
]=] @ONLY)
