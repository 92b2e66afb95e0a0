# A stand-in Alberta plug-in whose AT1 has pages, in a folder of its own, for
# the tests of the main and return windows.
if(TARGET natpack)
  set(paged_dir "${CMAKE_CURRENT_BINARY_DIR}/pagedplugins")
  add_library(app_pagedplugin MODULE pagedplugin/pagedprovince.cpp)
  target_link_libraries(app_pagedplugin PRIVATE formbase natpack)
  set_target_properties(app_pagedplugin PROPERTIES
    OUTPUT_NAME Regionpack09 LIBRARY_OUTPUT_DIRECTORY "${paged_dir}")
  foreach(test app_tst_form_return app_tst_mainwindow app_tst_folderview app_tst_returnvalidation)
    if(TARGET ${test})
      add_dependencies(${test} app_pagedplugin)
      target_compile_definitions(${test} PRIVATE PAGED_PLUGIN_DIR="${paged_dir}")
    endif()
  endforeach()
endif()
