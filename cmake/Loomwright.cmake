# One static library per folder, its tests beside it; a library whose class is defined across
# folders takes each folder's sources with lw_library_sources.
#   lw_library(name SOURCES ... DEPS ... [PRIVATE_DEPS ...])
#   lw_tests(name SOURCES ... DEPS ...)
#   lw_display_check(name SOURCES ... DEPS ... [options], see below)
# Every library, test program and display check outside platform/ is checked for includes above
# its floor (cmake/check_layers.cmake) before it is compiled.
include_guard(GLOBAL)

# The header names a file above platform/ may include besides the standard library: QtCore's,
# and for tests also QtGui's (the test kit hands out images).
function(lw_write_header_list output)
  set(names)
  foreach(module IN LISTS ARGN)
    get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir IN LISTS dirs)
      if(dir MATCHES "/Qt${module}$")
        file(GLOB headers RELATIVE "${dir}" "${dir}/*")
        list(APPEND names ${headers})
      endif()
    endforeach()
  endforeach()
  list(JOIN names "\n" text)
  file(GENERATE OUTPUT "${output}" CONTENT "${text}\n")
endfunction()

set(LW_LIBRARY_HEADERS "${CMAKE_BINARY_DIR}/layers/library_headers.txt")
set(LW_TEST_HEADERS "${CMAKE_BINARY_DIR}/layers/test_headers.txt")
lw_write_header_list("${LW_LIBRARY_HEADERS}" Core)
lw_write_header_list("${LW_TEST_HEADERS}" Core Gui)

# The floor of the current folder: 0 platform, 1 the shared floor, 2 the grid suite and the
# PROFINET catalog, 3 the configuration's windows and files, 4 the further tables, 5 the main
# window.
function(lw_floor out)
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(folder MATCHES "^platform(/|$)")
    set(${out} 0 PARENT_SCOPE)
  elseif(folder MATCHES "^common/(state|buttons)$")
    set(${out} 1 PARENT_SCOPE)
  elseif(folder MATCHES "^(grid|profinet)(/|$)")
    set(${out} 2 PARENT_SCOPE)
  elseif(folder MATCHES "^config(/|$)")
    set(${out} 3 PARENT_SCOPE)
  elseif(folder MATCHES "^tables$")
    set(${out} 4 PARENT_SCOPE)
  elseif(folder MATCHES "^shell$")
    set(${out} 5 PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${folder}: no floor is set for this folder")
  endif()
endfunction()

# Checks the given files (and the folder's headers of that kind) before target compiles.
function(lw_check_layers target kind)
  lw_check_folder_layers(${target} ${target} ${kind} ${ARGN})
endfunction()

# The same, under the name check, for a target whose sources lie in several folders.
function(lw_check_folder_layers check target kind)
  lw_floor(floor)
  if(floor EQUAL 0)
    return()
  endif()
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(files)
  foreach(header IN LISTS headers)
    get_filename_component(stem "${header}" NAME_WE)
    set(test_header FALSE)
    if(stem MATCHES "test|fixture")
      set(test_header TRUE)
    endif()
    if(kind STREQUAL "tests" AND test_header OR NOT kind STREQUAL "tests" AND NOT test_header)
      list(APPEND files "${header}")
    endif()
  endforeach()
  foreach(source IN LISTS ARGN)
    list(APPEND files "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
  endforeach()
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${check}.layers.txt")
  list(JOIN files "\n" text)
  file(GENERATE OUTPUT "${list_file}" CONTENT "${text}\n")
  if(kind STREQUAL "tests")
    set(allowed "${LW_TEST_HEADERS}")
  else()
    set(allowed "${LW_LIBRARY_HEADERS}")
  endif()
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${check}.layers.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DFLOOR=${floor} -DKIND=${kind} -DFILES_LIST=${list_file}
            -DALLOWED_LIST=${allowed} -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${files} "${list_file}" "${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake"
    COMMENT "Checking the includes of ${check}"
    VERBATIM)
  add_custom_target(${check}_layers DEPENDS "${stamp}")
  add_dependencies(${target} ${check}_layers)
endfunction()

# A name ending in _check.cpp is kept for the display checks, so that a reader tells them from
# the program and its tests.
function(lw_refuse_check_names target)
  foreach(source IN LISTS ARGN)
    if(source MATCHES "_check\\.cpp$")
      message(FATAL_ERROR "${target}: ${source} is named like a display check (lw_display_check)")
    endif()
  endforeach()
endfunction()

function(lw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  lw_refuse_check_names(${name} ${ARG_SOURCES})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  lw_check_layers(${name} library ${ARG_SOURCES})
endfunction()

# The sources in this folder of a library made elsewhere: a class defined across folders is one
# library. This folder's includes are checked on their own.
#   lw_library_sources(name SOURCES ...)
function(lw_library_sources name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  lw_check_folder_layers(${name}_${folder} ${name} library ${ARG_SOURCES})
endfunction()

function(lw_tests name)
  if(NOT LW_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  lw_refuse_check_names(${name} ${ARG_SOURCES})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} platform_testkit GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    LW_VENDOR_TESTDATA="${LW_VENDOR_TESTDATA}"
    LW_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
  target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/platform/testkit/qt_printers.h)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  lw_check_layers(${name} tests ${ARG_SOURCES})
endfunction()

# A check program that runs the real windows on a display server of its own, driven through the
# X server's pointer and keys; built and registered only where xvfb-run is found.
#   lw_display_check(name [SOURCES ...] [DEPS ...] [DEFINITIONS ...] [PROGRAM target] [ARGS ...]
#                    [WALKS ...] [SCREEN WxH] [ENVIRONMENT ...] [SERIAL] [TIMEOUT seconds])
# SOURCES build the program name_check, its includes checked as a test's; PROGRAM registers a
# program built elsewhere instead. The test is name_xvfb, or one name_<walk>_xvfb per walk with the
# walk as the program's argument. A larger SCREEN than xvfb's own for checks with several windows;
# SERIAL for checks that press outside their window (the desktop, a window manager) or time it.
# The checks take turns under one lock, each on an X server of its own (xvfb-run -a).
function(lw_display_check name)
  if(NOT LW_TESTS OR NOT LW_XVFB_RUN)
    return()
  endif()
  cmake_parse_arguments(ARG "SERIAL" "PROGRAM;SCREEN;TIMEOUT" "SOURCES;DEPS;DEFINITIONS;ARGS;WALKS;ENVIRONMENT" ${ARGN})
  if(ARG_PROGRAM)
    set(program ${ARG_PROGRAM})
  else()
    set(program ${name}_check)
    add_executable(${program} ${ARG_SOURCES})
    target_link_libraries(${program} PRIVATE ${ARG_DEPS} platform_x_pointer platform_input_robot)
    target_compile_definitions(${program} PRIVATE
      LW_VENDOR_TESTDATA="${LW_VENDOR_TESTDATA}"
      LW_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata"
      ${ARG_DEFINITIONS})
    lw_check_layers(${program} tests ${ARG_SOURCES})
  endif()
  set(run ${LW_XVFB_RUN} -a)
  if(ARG_SCREEN)
    list(APPEND run -s "-screen 0 ${ARG_SCREEN}x24")
  endif()
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  set(tests)
  if(ARG_WALKS)
    foreach(walk IN LISTS ARG_WALKS)
      add_test(NAME ${name}_${walk}_xvfb COMMAND ${run} $<TARGET_FILE:${program}> ${ARG_ARGS} ${walk})
      list(APPEND tests ${name}_${walk}_xvfb)
    endforeach()
  else()
    add_test(NAME ${name}_xvfb COMMAND ${run} $<TARGET_FILE:${program}> ${ARG_ARGS})
    set(tests ${name}_xvfb)
  endif()
  set(environment QT_QPA_PLATFORM=xcb ${ARG_ENVIRONMENT})
  set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${environment}"
                       RESOURCE_LOCK virtual_display RUN_SERIAL ${serial})
  if(ARG_TIMEOUT)
    set_tests_properties(${tests} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()

# A libFuzzer target of Source on Library, built only with clang and -DLW_FUZZ=ON, never by
# ./test; the library is compiled for coverage.
function(lw_fuzz_target name source library)
  if(NOT LW_FUZZ)
    return()
  endif()
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${library})
endfunction()
