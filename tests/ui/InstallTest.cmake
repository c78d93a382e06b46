# Installs the build into a fresh prefix and checks that everything a desktop needs is there.
# Run with -DBUILD=<build folder> -DPREFIX=<empty folder to install into>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected bin/quillark bin/quillark-convert share/applications/quillark.desktop)
foreach(size 16 24 32 48)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/quillark.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/16x16/apps/quillark.png" header LIMIT 24 HEX)
# PNG signature, IHDR, width 16, height 16 (big-endian).
if(NOT header MATCHES "^89504e470d0a1a0a0000000d494844520000001000000010$")
  message(FATAL_ERROR "the 16-pixel icon is not a 16 x 16 PNG: ${header}")
endif()
