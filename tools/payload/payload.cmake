# The payload archive embedded in dorv.exe (resource "data"/"valzips"), for the Windows build.
# Included by resources/CMakeLists.txt; sets dorv_payload_archive_file and the target
# dorv_payload_archive. By default the sample payload built from tests/fixtures is packed; the
# options below embed the real redistributables instead.
set(DORV_PAYLOAD_FOLDER "" CACHE PATH
  "A folder of the real runtime redistributables: checked against the catalogue and packed")
set(DORV_PAYLOAD_ARCHIVE "" CACHE FILEPATH
  "A ready payload archive (7z, encrypted headers) to embed as it is")

set(dorv_payload_dir ${CMAKE_BINARY_DIR}/payload)

if(DORV_PAYLOAD_ARCHIVE AND DORV_PAYLOAD_FOLDER)
  message(FATAL_ERROR "Set DORV_PAYLOAD_FOLDER or DORV_PAYLOAD_ARCHIVE, not both")
endif()

if(DORV_PAYLOAD_ARCHIVE)
  if(NOT EXISTS ${DORV_PAYLOAD_ARCHIVE})
    message(FATAL_ERROR "DORV_PAYLOAD_ARCHIVE: no file ${DORV_PAYLOAD_ARCHIVE}")
  endif()
  set(dorv_payload_archive_file ${DORV_PAYLOAD_ARCHIVE})
  add_custom_target(dorv_payload_archive)
  return()
endif()

# The packer runs on the build machine; it compiles the program's own catalogue and DirectX list.
include(${PROJECT_SOURCE_DIR}/cmake/host_program.cmake)
find_program(DORV_7ZZ 7zz REQUIRED)
set(dorv_payload_packer ${dorv_payload_dir}/host/dorv-payload-pack)
dorv_add_host_program(${dorv_payload_packer}
  SOURCES
    tools/payload/main.cpp
    tools/payload/payload_check.cpp
    tools/payload/payload_pack.cpp
    tools/payload/payload_requirements.cpp
    app/runtime_catalogue.cpp
    deploy/directx_files.cpp
    platform/file_mask.cpp
    platform/text.cpp)

set(dorv_payload_archive_file ${dorv_payload_dir}/payload.7z)
if(DORV_PAYLOAD_FOLDER)
  if(NOT IS_DIRECTORY ${DORV_PAYLOAD_FOLDER})
    message(FATAL_ERROR "DORV_PAYLOAD_FOLDER: no folder ${DORV_PAYLOAD_FOLDER}")
  endif()
  file(GLOB_RECURSE payload_files LIST_DIRECTORIES false CONFIGURE_DEPENDS
    ${DORV_PAYLOAD_FOLDER}/*)
  set(payload_folder ${DORV_PAYLOAD_FOLDER})
  set(payload_inputs ${payload_files})
else()
  include(${PROJECT_SOURCE_DIR}/tests/fixtures/sample_payload.cmake)
  set(payload_folder ${dorv_sample_payload_folder})
  set(payload_inputs ${dorv_sample_payload_stamp})
endif()
add_custom_command(OUTPUT ${dorv_payload_archive_file}
  COMMAND ${dorv_payload_packer} --7zz ${DORV_7ZZ} ${payload_folder} ${dorv_payload_archive_file}
  DEPENDS ${dorv_payload_packer} ${payload_inputs}
  COMMENT "Checking and packing the payload ${payload_folder}" VERBATIM)
add_custom_target(dorv_payload_archive DEPENDS ${dorv_payload_archive_file})
