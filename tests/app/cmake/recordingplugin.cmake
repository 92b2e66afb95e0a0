# A stand-in for Ontario's plug-in that reports each pass and check asked of it.
if(TARGET natpack)
  set(recording_dir "${CMAKE_CURRENT_BINARY_DIR}/recordingplugins")
  add_library(app_recordingplugin06 MODULE fakeplugin/recordingprovince.cpp)
  target_link_libraries(app_recordingplugin06 PRIVATE formbase natpack)
  set_target_properties(app_recordingplugin06 PROPERTIES
    OUTPUT_NAME Regionpack06 LIBRARY_OUTPUT_DIRECTORY "${recording_dir}")
  foreach(test app_tst_calculationdriver app_tst_crossformvalidation)
    if(TARGET ${test})
      add_dependencies(${test} app_recordingplugin06)
      target_compile_definitions(${test} PRIVATE RECORDING_PLUGIN_DIR="${recording_dir}")
    endif()
  endforeach()
endif()
