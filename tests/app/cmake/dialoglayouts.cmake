# Layouts that no class of the program sets up here are built from the
# program's own Designer forms on plain test dialogs.
if(TARGET app_tst_dialoglayouts)
  set_property(TARGET app_tst_dialoglayouts PROPERTY AUTOUIC_SEARCH_PATHS "${PROJECT_SOURCE_DIR}/app/windows")
endif()
