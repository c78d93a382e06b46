# Installs the build, stripped, into a fresh prefix as a copy of its own, which leaves the
# build's install_manifest.txt to the user's install, and checks that everything a desktop
# needs is there.
# Run with -DBUILD=<build folder> -DPREFIX=<empty folder to install into> -DSOURCE=<source>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND bash "${SOURCE}/tests/package/install-copy.sh" "${BUILD}" "${PREFIX}"
                        --strip
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing the copy failed: ${result}")
endif()

set(id io.github.quillark.Quillark)
set(expected bin/quillark bin/quillark-convert include/quillark_table.h
    share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
    share/man/man1/quillark.1.gz share/man/man1/quillark-convert.1.gz
    share/bash-completion/completions/quillark-convert
    share/doc/quillark/copyright share/doc/quillark/changelog.gz)
foreach(size 16 24 32 48 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/16x16/apps/${id}.png" header LIMIT 24 HEX)
# PNG signature, IHDR, width 16, height 16 (big-endian).
if(NOT header MATCHES "^89504e470d0a1a0a0000000d494844520000001000000010$")
  message(FATAL_ERROR "the 16-pixel icon is not a 16 x 16 PNG: ${header}")
endif()
# Installed as the README says, the programs carry no symbols or debugging information.
foreach(program quillark quillark-convert)
  execute_process(COMMAND file -b "${PREFIX}/bin/${program}" OUTPUT_VARIABLE description)
  if(NOT description MATCHES ", stripped")
    message(FATAL_ERROR "${program} is installed unstripped: ${description}")
  endif()
endforeach()
