# The application-object test writes the program folder's "gr_path.ini",
# which every other program test reads at start: it runs from a folder of
# its own, so a test running beside it never reads that file.
if(TARGET app_tst_tabwndapp)
  set_target_properties(app_tst_tabwndapp PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin/tabwndapp")
endif()
