# An Alberta plug-in whose manager makes the AT1 test forms, in a folder of its own.
if(TARGET natpack AND TARGET app_tst_at1xmlwriter)
  set(at1_plugin_dir "${CMAKE_CURRENT_BINARY_DIR}/at1plugin")
  add_library(app_at1plugin09 MODULE at1plugin/at1province.cpp helpers/at1testforms.cpp helpers/at1testforms.h)
  target_include_directories(app_at1plugin09 PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/helpers")
  target_link_libraries(app_at1plugin09 PRIVATE formbase natpack)
  set_target_properties(app_at1plugin09 PROPERTIES
    OUTPUT_NAME Regionpack09 LIBRARY_OUTPUT_DIRECTORY "${at1_plugin_dir}")
  add_dependencies(app_tst_at1xmlwriter app_at1plugin09)
  target_compile_definitions(app_tst_at1xmlwriter PRIVATE AT1_PLUGIN_DIR="${at1_plugin_dir}")
endif()
