if(TARGET app_tst_printenginebridge)
  add_dependencies(app_tst_printenginebridge fakejvm fakejvm_nodefaultargs fakejvm_nocreatedvms fakejvm_nocreatevm)
  target_include_directories(app_tst_printenginebridge PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/fakejvm")
  target_compile_definitions(app_tst_printenginebridge PRIVATE
    FAKEJVM_PATH="$<TARGET_FILE:fakejvm>"
    FAKEJVM_NODEFAULTARGS_PATH="$<TARGET_FILE:fakejvm_nodefaultargs>"
    FAKEJVM_NOCREATEDVMS_PATH="$<TARGET_FILE:fakejvm_nocreatedvms>"
    FAKEJVM_NOCREATEVM_PATH="$<TARGET_FILE:fakejvm_nocreatevm>")
endif()
