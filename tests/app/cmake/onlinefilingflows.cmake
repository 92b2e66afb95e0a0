# The online filing flows run on the Alberta plug-in of the AT1 writer's tests.
if(TARGET app_at1plugin09 AND TARGET app_tst_onlinefilingflows)
  add_dependencies(app_tst_onlinefilingflows app_at1plugin09)
  target_compile_definitions(app_tst_onlinefilingflows PRIVATE AT1_PLUGIN_DIR="${at1_plugin_dir}")
endif()
