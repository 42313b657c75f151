# The artwork generator is a build tool for the build machine itself, so it is built as a
# project of its own with the machine's default compiler, whatever the gauges' target is.
include(ExternalProject)
set(GAUGE_ARTGEN "${CMAKE_BINARY_DIR}/artgen/artgen")
ExternalProject_Add(artgen_tool
  SOURCE_DIR "${CMAKE_SOURCE_DIR}/art"
  BINARY_DIR "${CMAKE_BINARY_DIR}/artgen"
  CMAKE_ARGS -DGAUGES_DIR=${CMAKE_SOURCE_DIR}/gauges -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS "${GAUGE_ARTGEN}")
