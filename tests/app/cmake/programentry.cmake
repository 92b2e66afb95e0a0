# The entry test runs the built program itself.
if(TARGET quorvin AND TARGET app_tst_programentry)
  add_dependencies(app_tst_programentry quorvin)
  target_compile_definitions(app_tst_programentry PRIVATE QUORVIN_PROGRAM="$<TARGET_FILE:quorvin>")
endif()
