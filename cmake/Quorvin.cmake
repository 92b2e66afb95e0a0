# Shared build helpers.

# quorvin_sources(OUT DIR): every source, header, layout and resource file
# below DIR, so new form folders need no list edits.
function(quorvin_sources out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui" "${dir}/*.qrc")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# quorvin_add_tests(MODULE LIBS...): one executable and one CTest test per
# tst_*.cpp in the calling folder. Sources in its helpers/ folder are shared
# by the folder's tests; data/ is reachable through TEST_DATA_DIR.
function(quorvin_add_tests module)
  set(libs ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  file(GLOB_RECURSE helpers CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.qrc" "${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.ui")
  if(helpers)
    add_library(${module}_testhelpers STATIC ${helpers})
    quorvin_refresh_autogen(${module}_testhelpers)
    target_link_libraries(${module}_testhelpers PUBLIC ${libs} Qt5::Test)
    target_include_directories(${module}_testhelpers PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/helpers")
    set(libs ${module}_testhelpers ${libs})
  endif()
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    set(name ${module}_${base})
    add_executable(${name} ${src})
    quorvin_refresh_autogen(${name})
    target_link_libraries(${name} PRIVATE ${libs} Qt5::Test)
    target_compile_definitions(${name} PRIVATE
      TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
      TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT 300)
  endforeach()
endfunction()

# quorvin_needs_plugins(TARGET...): the targets load the provincial plug-ins
# from the folder they run in, so the plug-ins are built first.
function(quorvin_needs_plugins)
  foreach(target ${ARGN})
    foreach(code 01 02 03 04 05 06 07 08 09 10 11 12 13)
      if(TARGET Regionpack${code})
        add_dependencies(${target} Regionpack${code})
      endif()
    endforeach()
  endforeach()
endfunction()

# With Ninja, a header added to an existing build is not seen by AUTOMOC
# until its stamp is gone; each configure (re-run when a glob changes) drops it.
function(quorvin_refresh_autogen target)
  file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
endfunction()

# The fuzz build instruments everything it compiles, libraries and plug-ins
# included, so the targets under fuzz/ see faults wherever they happen.
if(QUORVIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUORVIN_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
