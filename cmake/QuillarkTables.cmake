# quillark_add_tables(TARGET <target> PICTURES <picture>... [NAMES <name>...]
#                     [UNCOMPRESSED] [MASK] [BACKGROUND <colour>] [SWAP_BYTES]
#                     [DITHER ordered|diffusion|atkinson] [FORMAT <format>]
#                     [THRESHOLD <0..256>] [INVERT] [PALETTE <file|name>] [FRAMES]
#                     [OUTPUT_DIRECTORY <dir>]
#                     [CROP <x,y,wxh> | TRIM] [ROTATE 90|180|270] [FLIP horizontal|vertical]
#                     [RESIZE <wxh|wx|xh> [FIT contain|cover|fill]
#                     [FILTER lanczos|box|bilinear|nearest]]
#                     [LVGL 8|9 [COMPRESS rle|lz4] [DEPTH 1|8|16|32] [BINARY]])
#
# Converts each picture at build time into a table NAME.c and its header NAME.h (as
# quillark-convert --header does), in <current binary dir>/quillark or OUTPUT_DIRECTORY;
# compiles the tables into the target and gives it the folder's headers and Quillark::table.
# NAME is the array's name: the NAMES entry of the same place, or else the name that
# quillark-convert gives the picture, which it is asked for when the project is configured
# ("my logo.v2.jpg" gives my_logo, int.bmp gives int_). Pictures are relative to the current
# source folder. Tables are run-length compressed unless UNCOMPRESSED is given; MASK,
# BACKGROUND, SWAP_BYTES, DITHER, FORMAT, THRESHOLD, INVERT and PALETTE pass --mask,
# --background, --swap-bytes, --dither, --format, --threshold, --invert and --palette to the
# converter, FRAMES --frames (every frame a table NAME_0, NAME_1, ... in NAME.c, then
# NAME_delays), and what the converter would refuse stops the configuration, in its words
# (quillark-convert --list-formats lists the formats and, with --verbose, the options each
# takes). A PALETTE that names a file relative to the current source folder is that file;
# otherwise the converter takes it as it stands. CROP, TRIM, ROTATE, FLIP, RESIZE, FIT and
# FILTER pass the transforms --crop, --trim, --rotate, --flip, --resize, --fit and --filter,
# which every format takes. A table is made again when its picture, its palette file, its
# options or the converter change, and only then.
#
# With LVGL, each picture becomes an LVGL image instead (quillark-convert --lvgl): NAME.c, no
# header, compiled into the target as it stands, which then needs LVGL's lvgl.h on its include
# path; COMPRESS, DEPTH and BINARY pass --compress, --depth and --binary. With BINARY the image
# is NAME.bin, LVGL's image file, made with the target and not compiled, for the firmware's
# file system.

# The name quillark-convert gives the array of `picture` when none is asked for, read off the
# declaration that opens the table it writes.
function(_quillark_array_name converter picture result)
  if(NOT EXISTS "${picture}")
    message(FATAL_ERROR "quillark_add_tables: ${picture} does not exist when the project is "
                        "configured: give its table a name with NAMES")
  endif()
  set(probe "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/quillark-name.c")
  execute_process(COMMAND "${converter}" --output "${probe}" -- "${picture}"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  set(declaration)
  if(status EQUAL 0)
    file(READ "${probe}" declaration LIMIT 1024)
  endif()
  file(REMOVE "${probe}")
  if(NOT declaration MATCHES "^const uint16_t ([A-Za-z0-9_]+)\\[\\]")
    string(STRIP "${errors}" errors)
    message(FATAL_ERROR "quillark_add_tables: cannot name the table of ${picture}: ${errors}")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Stops the configuration where the converter would refuse the options at build time: what it
# says of the formats and what each takes, in the function's words. The converter judges its
# command line before it reads a picture, and a picture that is not there keeps it from
# writing anything.
function(_quillark_check_options converter options)
  set(nothing "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/quillark-no-picture")
  execute_process(COMMAND "${converter}" ${options} --output "${nothing}.c" -- "${nothing}"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 2)
    return()
  endif()
  string(REGEX REPLACE "^quillark-convert: ([^\n]*).*$" "\\1" errors "${errors}")
  foreach(keyword UNCOMPRESSED MASK SWAP_BYTES INVERT BACKGROUND DITHER FORMAT THRESHOLD PALETTE
                  LVGL COMPRESS DEPTH BINARY FRAMES)
    string(TOLOWER "--${keyword}" option)
    string(REPLACE "_" "-" option "${option}")
    string(REPLACE "${option}" "${keyword}" errors "${errors}")
  endforeach()
  # The transforms'.
  foreach(keyword CROP TRIM ROTATE FLIP RESIZE FIT FILTER)
    string(TOLOWER "--${keyword}" option)
    string(REPLACE "${option}" "${keyword}" errors "${errors}")
  endforeach()
  message(FATAL_ERROR "quillark_add_tables: ${errors}")
endfunction()

function(quillark_add_tables)
  # The transforms' keywords: TRIM alone, the others with a value.
  set(transform_values CROP ROTATE FLIP RESIZE FIT FILTER)
  cmake_parse_arguments(PARSE_ARGV 0 arg "UNCOMPRESSED;MASK;SWAP_BYTES;INVERT;TRIM;BINARY;FRAMES"
                        "TARGET;BACKGROUND;DITHER;FORMAT;THRESHOLD;PALETTE;OUTPUT_DIRECTORY;LVGL;COMPRESS;DEPTH;${transform_values}"
                        "PICTURES;NAMES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quillark_add_tables: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "quillark_add_tables: no value for ${arg_KEYWORDS_MISSING_VALUES}")
  endif()
  if(NOT arg_TARGET OR NOT TARGET "${arg_TARGET}")
    message(FATAL_ERROR "quillark_add_tables: TARGET must name a target, not \"${arg_TARGET}\"")
  endif()
  if(NOT arg_PICTURES)
    message(FATAL_ERROR "quillark_add_tables: no PICTURES given")
  endif()
  list(LENGTH arg_PICTURES picture_count)
  list(LENGTH arg_NAMES name_count)
  if(arg_NAMES AND NOT name_count EQUAL picture_count)
    message(FATAL_ERROR "quillark_add_tables: ${name_count} NAMES for ${picture_count} PICTURES")
  endif()

  set(folder "${CMAKE_CURRENT_BINARY_DIR}/quillark")
  if(arg_OUTPUT_DIRECTORY)
    get_filename_component(folder "${arg_OUTPUT_DIRECTORY}" ABSOLUTE
                           BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  file(MAKE_DIRECTORY "${folder}")
  # Each keyword stands for the converter's option of the same name. An LVGL image has no
  # header.
  set(options --header)
  if(DEFINED arg_LVGL)
    set(options)
  endif()
  foreach(flag UNCOMPRESSED MASK SWAP_BYTES INVERT TRIM BINARY FRAMES)
    if(arg_${flag})
      string(TOLOWER "--${flag}" option)
      string(REPLACE "_" "-" option "${option}")
      list(APPEND options ${option})
    endif()
  endforeach()
  foreach(value BACKGROUND DITHER FORMAT THRESHOLD LVGL COMPRESS DEPTH ${transform_values})
    if(DEFINED arg_${value})
      string(TOLOWER "--${value}" option)
      list(APPEND options ${option} "${arg_${value}}")
    endif()
  endforeach()
  # A palette file is found where the pictures are, and its tables made again when it changes.
  set(palette_file)
  if(DEFINED arg_PALETTE)
    get_filename_component(palette_file "${arg_PALETTE}" ABSOLUTE)
    if(NOT EXISTS "${palette_file}" OR IS_DIRECTORY "${palette_file}")
      set(palette_file)
    endif()
    if(palette_file)
      list(APPEND options --palette "${palette_file}")
    else()
      list(APPEND options --palette "${arg_PALETTE}")
    endif()
  endif()
  get_target_property(converter Quillark::convert IMPORTED_LOCATION)
  _quillark_check_options("${converter}" "${options}")

  set(tables)
  set(headers)
  set(files)
  math(EXPR last "${picture_count} - 1")
  foreach(index RANGE ${last})
    list(GET arg_PICTURES ${index} picture)
    get_filename_component(picture_path "${picture}" ABSOLUTE)
    set(naming)
    if(arg_NAMES)
      list(GET arg_NAMES ${index} name)
      set(naming --name "${name}")
    else()
      _quillark_array_name("${converter}" "${picture_path}" name)
    endif()
    set(table "${folder}/${name}.c")
    set(header "${folder}/${name}.h")
    if(arg_BINARY)
      set(table "${folder}/${name}.bin")
    endif()
    set(outputs "${table}" "${header}")
    if(DEFINED arg_LVGL)
      set(outputs "${table}")
    endif()
    get_property(made GLOBAL PROPERTY QUILLARK_TABLES)
    list(FIND made "${table}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "quillark_add_tables: two pictures would make ${table}")
    endif()
    set_property(GLOBAL APPEND PROPERTY QUILLARK_TABLES "${table}")
    # A header's guard and macros are the array's name in capitals: arrays whose names differ
    # only in case would define the same macros.
    if(NOT DEFINED arg_LVGL)
      string(TOUPPER "${name}" capitals)
      get_property(named GLOBAL PROPERTY QUILLARK_ARRAYS)
      foreach(other IN LISTS named)
        string(TOUPPER "${other}" other_capitals)
        if(other_capitals STREQUAL capitals AND NOT other STREQUAL name)
          message(FATAL_ERROR "quillark_add_tables: the arrays ${other} and ${name} differ only "
                              "in case, so their headers would share the macros "
                              "${capitals}_WIDTH and the rest")
        endif()
      endforeach()
      set_property(GLOBAL APPEND PROPERTY QUILLARK_ARRAYS "${name}")
    endif()

    # Both the Makefile and the Ninja builds run a command again when its line changes, so
    # a change of options remakes the table too.
    set(command ${options} ${naming} --output "${table}" -- "${picture_path}")
    set(made_names "${name}.c and ${name}.h")
    if(DEFINED arg_LVGL)
      get_filename_component(made_names "${table}" NAME)
    endif()
    add_custom_command(OUTPUT ${outputs}
      COMMAND "${converter}" ${command}
      DEPENDS "${picture_path}" "${converter}" ${palette_file}
      COMMENT "Converting ${picture} into ${made_names}"
      VERBATIM)
    if(arg_BINARY)
      list(APPEND files "${table}")
    else()
      list(APPEND tables "${table}")
    endif()
    if(NOT DEFINED arg_LVGL)
      list(APPEND headers "${header}")
    endif()
  endforeach()

  # A custom command's outputs are known only in the folder that adds it: for a target of
  # another folder, a target here makes them and the target's folder learns they are made.
  get_target_property(target_folder ${arg_TARGET} SOURCE_DIR)
  set(elsewhere)
  if(NOT target_folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    if(CMAKE_VERSION VERSION_LESS 3.18)
      message(FATAL_ERROR "quillark_add_tables: call it in ${target_folder}, where ${arg_TARGET} "
                          "is defined (CMake ${CMAKE_VERSION} cannot hand tables to another "
                          "folder's target)")
    endif()
    get_property(count GLOBAL PROPERTY QUILLARK_TABLE_TARGETS)
    math(EXPR count "${count} + 1")
    set_property(GLOBAL PROPERTY QUILLARK_TABLE_TARGETS ${count})
    add_custom_target(quillark_tables_${count} DEPENDS ${tables} ${headers} ${files})
    add_dependencies(${arg_TARGET} quillark_tables_${count})
    set(elsewhere TARGET_DIRECTORY ${arg_TARGET})
    set_source_files_properties(${tables} ${headers} ${files} ${elsewhere}
                                PROPERTIES GENERATED TRUE)
  endif()

  # LVGL's binary files go with the target, made when it is, and are not compiled.
  target_sources(${arg_TARGET} PRIVATE ${tables} ${headers} ${files})
  if(files)
    set_source_files_properties(${files} ${elsewhere} PROPERTIES HEADER_FILE_ONLY TRUE)
  endif()
  # Only #include "NAME.h" may find a table's header: on the include path, a picture named
  # signal.png would hide <signal.h> from the whole firmware, and stdint.png its own table's
  # <stdint.h>. Compilers without a search path for quoted includes alone get an include
  # directory.
  set(compilers GNU,Clang,AppleClang,ARMClang,IntelLLVM)
  set(quoted_only
      "$<OR:$<COMPILE_LANG_AND_ID:C,${compilers}>,$<COMPILE_LANG_AND_ID:CXX,${compilers}>>")
  target_compile_options(${arg_TARGET} PUBLIC "$<${quoted_only}:-iquote${folder}>")
  target_include_directories(${arg_TARGET} PUBLIC "$<$<NOT:${quoted_only}>:${folder}>")
  target_link_libraries(${arg_TARGET} PUBLIC Quillark::table)
  # The tables are C; a project that compiles only C++ compiles them as C++.
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  list(FIND languages C c_found)
  if(c_found EQUAL -1 AND tables)
    set_source_files_properties(${tables} ${elsewhere} PROPERTIES LANGUAGE CXX)
  endif()
endfunction()
