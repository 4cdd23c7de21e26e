# Every source folder is one static library whose files are found by globbing,
# so adding a class never means editing a shared build file.
#
# A library's files are compiled in batches of a few (unity build): loading the
# precompiled Qt headers costs about as much as compiling a typical file of
# ours, and a batch loads them once. Names private to a file (anonymous
# namespaces, static functions) must therefore not repeat within a folder.
option(VRM4_UNITY "Compile each library's files in batches" ON)
set(VRM4_UNITY_BATCH 16 CACHE STRING "Files per batch of a library's unity build")
function(vrm4_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "/${_ex}$")
  endforeach()
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(_src)
    file(GLOB _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${_src} ${_hdr})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    if(VRM4_UNITY)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VRM4_UNITY_BATCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# No suite reaches the user's own desktop session (and its keyring): a suite
# that needs a keyring starts a private session of its own (PRZEZ below).
set(VRM4_TEST_ENV "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/vrm4-no-session-bus;QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/tests/state;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# One QtTest suite = one executable = one CTest test. PRZEZ names a command
# (with its arguments) that runs the suite, such as a script that first sets
# up what the suite needs. KOSZT is the suite's usual run time in seconds:
# CTest starts the costliest suites first, so a long one never starts last.
# CZESCI N registers a long suite as N CTest tests (NAME_0 ...), each running
# its share of the test functions (tests/czesc.sh), so that they run at once.
function(vrm4_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;KOSZT;CZESCI" "SOURCES;LIBS;PRZEZ" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt::Test ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(ARG_CZESCI)
    math(EXPR _ostatnia "${ARG_CZESCI} - 1")
    foreach(_k RANGE ${_ostatnia})
      vrm4_test_uruchom(${name}_${_k} ${name} TIMEOUT ${ARG_TIMEOUT} KOSZT ${ARG_KOSZT}
                        PRZEZ ${ARG_PRZEZ} bash ${PROJECT_SOURCE_DIR}/tests/czesc.sh ${_k} ${ARG_CZESCI})
    endforeach()
  else()
    vrm4_test_uruchom(${name} ${name} TIMEOUT ${ARG_TIMEOUT} KOSZT ${ARG_KOSZT} PRZEZ ${ARG_PRZEZ})
  endif()
endfunction()

# One more CTest test of a suite already built, under its own name: the same
# executable run another way (PRZEZ).
function(vrm4_test_uruchom name suite)
  cmake_parse_arguments(ARG "" "TIMEOUT;KOSZT" "PRZEZ" ${ARGN})
  add_test(NAME ${name} COMMAND ${ARG_PRZEZ} $<TARGET_FILE:${suite}>)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${VRM4_TEST_ENV}")
  if(ARG_KOSZT)
    set_tests_properties(${name} PROPERTIES COST ${ARG_KOSZT})
  endif()
endfunction()
