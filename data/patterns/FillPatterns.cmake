# The fill-code pattern bitmaps: a generator writes "1.BMP" … "39.BMP" at build
# time, and EmbedFiles.cmake turns them into a source of byte arrays that the
# render library compiles in. Sets FILL_PATTERN_SOURCE to that source.
set(_patterns_dir ${CMAKE_CURRENT_LIST_DIR})
set(_bmp_dir ${CMAKE_CURRENT_BINARY_DIR}/fill_patterns)

add_executable(plandera_fill_pattern_generator ${_patterns_dir}/GenerateFillPatterns.cpp)
target_compile_features(plandera_fill_pattern_generator PRIVATE cxx_std_20)

set(_bmps)
foreach(n RANGE 1 39)
  list(APPEND _bmps ${_bmp_dir}/${n}.BMP)
endforeach()

add_custom_command(
  OUTPUT ${_bmps}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_bmp_dir}
  COMMAND plandera_fill_pattern_generator ${_bmp_dir}
  DEPENDS plandera_fill_pattern_generator
  COMMENT "Drawing the fill pattern bitmaps"
  VERBATIM)

set(FILL_PATTERN_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/FillBitmapFiles.cpp)
add_custom_command(
  OUTPUT ${FILL_PATTERN_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${FILL_PATTERN_SOURCE} -DFOLDER=${_bmp_dir} -DCOUNT=39
          -P ${_patterns_dir}/EmbedFiles.cmake
  DEPENDS ${_bmps} ${_patterns_dir}/EmbedFiles.cmake
  COMMENT "Compiling the fill pattern bitmaps in"
  VERBATIM)
