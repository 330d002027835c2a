# Build-time tools of the Windows build run on the build machine, so they are compiled with the
# host compiler, not the cross toolchain.
#
# dorv_add_host_program(PROGRAM SOURCES ...): compiles the sources (paths from the project root)
# into the program file PROGRAM; a custom command's DEPENDS can name PROGRAM.
function(dorv_add_host_program program)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  find_program(DORV_HOST_CXX NAMES g++ c++ REQUIRED)
  get_filename_component(dir ${program} DIRECTORY)
  get_filename_component(name ${program} NAME)
  # Third-party headers (stb_image) come in as system headers: their warnings are not ours.
  set(flags -std=c++20 -O2 -I${PROJECT_SOURCE_DIR} -isystem ${DORV_STB_INCLUDE_DIR} -Wall -Wextra
    -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
  if(DORV_WERROR)
    list(APPEND flags -Werror)
  endif()
  set(objects "")
  foreach(source ${ARG_SOURCES})
    string(MAKE_C_IDENTIFIER ${source} object_name)
    set(object ${dir}/${name}-objects/${object_name}.o)
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/${name}-objects
      COMMAND ${DORV_HOST_CXX} ${flags} -MD -MF ${object}.d -c ${PROJECT_SOURCE_DIR}/${source}
        -o ${object}
      DEPENDS ${PROJECT_SOURCE_DIR}/${source}
      DEPFILE ${object}.d
      COMMENT "Compiling ${source} for the build machine" VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  add_custom_command(OUTPUT ${program}
    COMMAND ${DORV_HOST_CXX} ${objects} -o ${program}
    DEPENDS ${objects}
    COMMENT "Linking ${name} for the build machine" VERBATIM)
endfunction()
