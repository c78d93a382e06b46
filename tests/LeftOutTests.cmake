# Configures the project in WORK with the folders that hold programs hidden from find_program
# (the compilers, make and pkg-config given by path), so that none of the optional tools
# (avr-gcc, simavr, arm-none-eabi-gcc, Xvfb ...) is found, and checks that CMake names each
# test that this leaves out.
# Run with -DSOURCE -DWORK -DGENERATOR -DMAKE_PROGRAM -DC_COMPILER -DCXX_COMPILER -DPKG_CONFIG.
file(REMOVE_RECURSE "${WORK}")
set(hidden /usr/local/bin /usr/local/sbin /usr/bin /usr/sbin /bin /sbin)
foreach(tool ${MAKE_PROGRAM} ${C_COMPILER} ${CXX_COMPILER} ${PKG_CONFIG})
  get_filename_component(folder "${tool}" DIRECTORY)
  list(APPEND hidden "${folder}")
endforeach()
list(REMOVE_DUPLICATES hidden)
string(REPLACE ";" "\\;" hidden "${hidden}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}" -G "${GENERATOR}"
          -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_C_COMPILER=${C_COMPILER}
          -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DPKG_CONFIG_EXECUTABLE=${PKG_CONFIG}
          -DCMAKE_IGNORE_PATH=${hidden} -DQUILLARK_TESTS=ON -DQUILLARK_BENCHMARKS=OFF
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring without the optional tools failed:\n${output}")
endif()
foreach(left_out "the firmware tests in the AVR simulator" firmware_arm_large_320x240
        package.avr_example package.arm_project "the window's tests on a virtual X display")
  string(FIND "${output}" "Skipping ${left_out}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "CMake does not name what it leaves out: no \"Skipping ${left_out}\" in\n"
                        "${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
