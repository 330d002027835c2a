# libFuzzer targets (clang only): with DORV_FUZZ every target of the project is built with
# coverage for the fuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, and no sanitizer
# report is recovered from, so any finding ends the run.
option(DORV_FUZZ "Build the fuzz targets (clang, libFuzzer)" OFF)

if(DORV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DORV_FUZZ needs clang (the fuzz preset selects it)")
  endif()
  target_compile_options(dorv_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(dorv_options INTERFACE -fsanitize=address,undefined)
  add_custom_target(dorv_fuzzers)
endif()

# dorv_add_fuzzer(NAME SOURCES ... LIBS ...): a fuzz target, built by the dorv_fuzzers target.
function(dorv_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE dorv_options ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(dorv_fuzzers ${name})
endfunction()
