# Sets RESULT to the lines that `CONVERTER ARGS...` prints (one of its listings), as a list
# whose semicolons stay escaped, so that each line splits into its tab-separated columns with
# string(REPLACE "\t" ";" ...). Fails the script when the converter fails or prints nothing.
function(quillark_converter_lines result converter)
  execute_process(COMMAND "${converter}" ${ARGN} OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR listed STREQUAL "")
    string(JOIN " " arguments ${ARGN})
    message(FATAL_ERROR "${converter} ${arguments} failed")
  endif()
  string(REPLACE ";" "\\;" listed "${listed}")
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  set(${result} "${lines}" PARENT_SCOPE)
endfunction()
