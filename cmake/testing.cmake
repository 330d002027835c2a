# Test programs. Native: GoogleTest from Debian's packages, one CTest entry per test case.
# Windows: GoogleTest built from Debian's sources with the cross toolchain, and each test program
# run under Wine in a fresh prefix (tools/wine/wine-run, the cross-compiling emulator).

if(WIN32)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# dorv_add_test(NAME SOURCES ... LIBRARIES ... [WINEARCH win32] [DISPLAY] [TIMEOUT s])
function(dorv_add_test name)
  cmake_parse_arguments(ARG "DISPLAY" "WINEARCH;TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE dorv_options ${ARG_LIBRARIES} GTest::gtest_main GTest::gmock)
  if(WIN32)
    # -municode makes wmain the entry point; GoogleTest's own main would not be called.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/win/gtest_wmain.cpp)
    target_link_options(${name} PRIVATE -mconsole)
    add_test(NAME ${name} COMMAND ${name})
    set(env DORV_WINE_ROOT=${DORV_WINE_ROOT})
    if(ARG_WINEARCH)
      list(APPEND env DORV_WINEARCH=${ARG_WINEARCH})
    endif()
    if(ARG_DISPLAY)
      list(APPEND env DORV_DISPLAY=1)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    if(ARG_TIMEOUT)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A path of this machine as a test program under Wine sees it, through drive Z:, with the
# backslashes escaped for a C string.
function(dorv_wine_path out path)
  string(REPLACE "/" "\\\\" windows "${path}")
  set(${out} "Z:${windows}" PARENT_SCOPE)
endfunction()
