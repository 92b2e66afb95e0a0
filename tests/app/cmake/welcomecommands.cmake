# The welcome page and the main window's commands open returns made with the
# stand-in Alberta plug-in of the window tests.
if(TARGET app_pagedplugin)
  foreach(test app_tst_viewintroduction app_tst_mainwindow_commands app_tst_mainwindow_help)
    if(TARGET ${test})
      add_dependencies(${test} app_pagedplugin)
      target_compile_definitions(${test} PRIVATE PAGED_PLUGIN_DIR="${CMAKE_CURRENT_BINARY_DIR}/pagedplugins")
    endif()
  endforeach()
endif()
