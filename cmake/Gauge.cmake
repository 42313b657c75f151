# add_gauge(<folder>): turns a gauge folder (gauge.cpp and art.cpp) into the module
# <GaugeName>.gau, named after the folder, with its bitmaps made by the artwork generator.
#
# windows: a PE DLL with no C runtime start-up, exporting only Linkage @1 and ImportTable @2,
#          carrying its bitmaps and version resource; into GAUGE_DIST_DIR.
# native:  an ELF shared object exporting only the same two symbols, its bitmaps in the folder
#          <GaugeName>.bitmaps beside it; into GAUGE_DIST_DIR.

set(GAUGE_NAMES "" CACHE INTERNAL "Every module the build makes")
set(GAUGE_LAMP_NAMES "" CACHE INTERNAL "The modules of the lamps family")

# What module code is compiled with: no heap-hungry runtime features, nothing at start-up.
# Every function and datum in a section of its own, so the link keeps only what the module
# reaches from its two exports: a module that prints nothing carries no printer.
set(GAUGE_MODULE_COMPILE_OPTIONS -fno-exceptions -fno-rtti -fno-threadsafe-statics -fvisibility=hidden
    -fno-tree-loop-distribute-patterns -fno-asynchronous-unwind-tables -fno-unwind-tables
    -ffunction-sections -fdata-sections -O2)

function(add_gauge folder)
  get_filename_component(name "${folder}" NAME)
  set(source_dir "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  if(GAUGE_WINDOWS)
    set(art_dir "${CMAKE_BINARY_DIR}/art/${name}")
  else()
    set(art_dir "${GAUGE_DIST_DIR}/${name}.bitmaps")
  endif()

  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/art")
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/art/${name}.stamp"
    COMMAND "${GAUGE_ARTGEN}" "${name}" "${art_dir}"
    COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/art/${name}.stamp"
    DEPENDS "${GAUGE_ARTGEN}" artgen_tool
    COMMENT "Drawing the pictures of ${name}")
  add_custom_target(${name}_art DEPENDS "${CMAKE_BINARY_DIR}/art/${name}.stamp")

  set(sources "${source_dir}/gauge.cpp")
  if(GAUGE_WINDOWS)
    set(GAUGE_NAME "${name}")
    configure_file("${CMAKE_SOURCE_DIR}/cmake/module.rc.in" "${CMAKE_BINARY_DIR}/art/${name}.rc" @ONLY)
    list(APPEND sources "${CMAKE_BINARY_DIR}/art/${name}.rc")
    set_source_files_properties("${CMAKE_BINARY_DIR}/art/${name}.rc" PROPERTIES
      OBJECT_DEPENDS "${CMAKE_BINARY_DIR}/art/${name}.stamp"
      COMPILE_FLAGS "-I${art_dir}")
  endif()

  add_library(${name} SHARED ${sources})
  add_dependencies(${name} ${name}_art)
  target_link_libraries(${name} PRIVATE gauge_frame gauge_frame_exports)
  target_compile_options(${name} PRIVATE ${GAUGE_MODULE_COMPILE_OPTIONS})
  target_compile_definitions(${name} PRIVATE GAUGE_NAME="${name}")
  target_link_options(${name} PRIVATE -Wl,--gc-sections)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".gau" OUTPUT_NAME "${name}"
    RUNTIME_OUTPUT_DIRECTORY "${GAUGE_DIST_DIR}" LIBRARY_OUTPUT_DIRECTORY "${GAUGE_DIST_DIR}")
  if(GAUGE_WINDOWS)
    target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/frame/module.def")
    target_link_options(${name} PRIVATE -nostdlib -s -Wl,-e,_DllMainCRTStartup@12 -Wl,--disable-auto-import
      -Wl,--disable-runtime-pseudo-reloc)
    target_link_libraries(${name} PRIVATE kernel32 msvcrt gcc)
    # No import library: nothing links against a gauge.
    set_target_properties(${name} PROPERTIES IMPORT_PREFIX "" IMPORT_SUFFIX ".gau.a"
      ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/import")
  else()
    target_link_options(${name} PRIVATE "-Wl,--version-script=${CMAKE_SOURCE_DIR}/frame/module.map")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/frame/module.map")
    target_link_libraries(${name} PRIVATE dl)
  endif()

  set(GAUGE_NAMES ${GAUGE_NAMES} ${name} CACHE INTERNAL "Every module the build makes")
  get_filename_component(family "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  if(family STREQUAL "lamps")
    set(GAUGE_LAMP_NAMES ${GAUGE_LAMP_NAMES} ${name} CACHE INTERNAL "The modules of the lamps family")
  endif()
endfunction()
