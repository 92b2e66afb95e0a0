# The print and e-signature flows of the return window run on the fake Java
# runtime, with the paged Alberta plug-in of the return-window tests.
foreach(test app_tst_printflow app_tst_esignflows)
  if(TARGET ${test} AND TARGET natpack)
    add_dependencies(${test} fakejvm app_pagedplugin)
    target_include_directories(${test} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/fakejvm")
    target_compile_definitions(${test} PRIVATE
      FAKEJVM_PATH="$<TARGET_FILE:fakejvm>"
      PAGED_PLUGIN_DIR="${CMAKE_CURRENT_BINARY_DIR}/pagedplugins")
  endif()
endforeach()
# The printing road on the system's Java runtime and the stand-in engine.
if(TARGET app_tst_printflowjvm AND TARGET natpack)
  add_dependencies(app_tst_printflowjvm printengine app_pagedplugin)
  target_compile_definitions(app_tst_printflowjvm PRIVATE
    PAGED_PLUGIN_DIR="${CMAKE_CURRENT_BINARY_DIR}/pagedplugins")
endif()
