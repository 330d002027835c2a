# Shared compile settings for every target of the project.
add_library(dorv_options INTERFACE)
target_compile_features(dorv_options INTERFACE cxx_std_20)
target_compile_options(dorv_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  $<$<BOOL:${DORV_WERROR}>:-Werror>)
target_include_directories(dorv_options INTERFACE ${PROJECT_SOURCE_DIR})
if(WIN32)
  target_compile_definitions(dorv_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
    _WIN32_WINNT=0x0601)
  target_link_options(dorv_options INTERFACE -static -static-libgcc -static-libstdc++ -municode)
endif()
if(DORV_SANITIZE)
  target_compile_options(dorv_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(dorv_options INTERFACE -fsanitize=address,undefined)
endif()
