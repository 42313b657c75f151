# The sound files the gauges play, synthesized by soundgen (built with the artwork generator
# for the build machine) into <GAUGE_DIST_DIR>/sound, beside the modules.
set(GAUGE_SOUNDGEN "${CMAKE_BINARY_DIR}/artgen/soundgen")
set(GAUGE_SOUND_DIR "${GAUGE_DIST_DIR}/sound")
set(gauge_sound_files Vt482_SwClick.wav Vt482_SetClick.wav Vt482_SalvJet.wav Vt482_gearcrash.wav
    Vt482_Brakes_Sound.wav Vt482_Wind_Slow.wav)
list(TRANSFORM gauge_sound_files PREPEND "${GAUGE_SOUND_DIR}/" OUTPUT_VARIABLE gauge_sound_outputs)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/sounds.stamp"
  BYPRODUCTS ${gauge_sound_outputs}
  COMMAND "${GAUGE_SOUNDGEN}" "${GAUGE_SOUND_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/sounds.stamp"
  DEPENDS artgen_tool "${CMAKE_SOURCE_DIR}/art/src/soundgen.cpp"
  COMMENT "Synthesizing the gauges' sounds")
add_custom_target(gauge_sounds ALL DEPENDS "${CMAKE_BINARY_DIR}/sounds.stamp")
