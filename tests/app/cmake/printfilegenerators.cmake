if(TARGET app_tst_printfilegenerators)
  add_dependencies(app_tst_printfilegenerators fakeprovplugin)
  target_include_directories(app_tst_printfilegenerators PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/fakeprovplugin")
  target_compile_definitions(app_tst_printfilegenerators PRIVATE
    FAKEPROVPLUGIN_PATH="$<TARGET_FILE:fakeprovplugin>")
endif()
