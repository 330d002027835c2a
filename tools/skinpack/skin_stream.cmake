# The built-in skin pictures' stream (resources/skin/images.tsv and the PNG files it names, packed
# by dorv-skinpack), for dorv.exe's "TMLSKINRESDM" resource and the tests that read it. Included
# once per build: sets DORV_SKIN_STREAM to the stream file and makes the target dorv_skin_stream.
# While pictures are missing it makes neither and says which are missing.
# Expects dorv_skinpack_program (the packer) and dorv_skinpack_depends (what builds it).

set(skin_list ${PROJECT_SOURCE_DIR}/resources/skin/images.tsv)
set(skin_png_dir ${PROJECT_SOURCE_DIR}/resources/skin/png)
# A new or removed picture re-runs the configuration, which decides whether the stream is built.
file(GLOB skin_png_files CONFIGURE_DEPENDS ${skin_png_dir}/*.png)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${skin_list})

file(STRINGS ${skin_list} skin_lines ENCODING UTF-8)
set(skin_pictures "")
set(skin_missing "")
foreach(line IN LISTS skin_lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 3 file)
  list(APPEND skin_pictures ${skin_png_dir}/${file})
  if(NOT EXISTS ${skin_png_dir}/${file})
    list(APPEND skin_missing ${file})
  endif()
endforeach()

set(DORV_SKIN_STREAM "" CACHE INTERNAL "")
if(skin_missing)
  list(LENGTH skin_missing count)
  list(JOIN skin_missing " " names)
  message(WARNING "${count} skin picture(s) missing in ${skin_png_dir}: ${names}. "
    "The skin stream is not built, and dorv.exe carries no skin pictures.")
  return()
endif()

set(stream ${CMAKE_BINARY_DIR}/skin/TMLSKINRESDM.stream)
add_custom_command(OUTPUT ${stream}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/skin
  COMMAND ${dorv_skinpack_program} ${skin_list} ${skin_png_dir} ${stream}
  DEPENDS ${dorv_skinpack_depends} ${skin_list} ${skin_pictures}
  COMMENT "Packing the built-in skin pictures" VERBATIM)
add_custom_target(dorv_skin_stream ALL DEPENDS ${stream})
set(DORV_SKIN_STREAM ${stream} CACHE INTERNAL "")
