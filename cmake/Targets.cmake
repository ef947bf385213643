# Precompiled headers, switched on by the test build. Most files parse the same standard, JSON
# and test framework headers, and the stand-in service's files its HTTP library: parsing them once
# per target took about a third off the sanitized compile of the application's files, a fifth off
# a test file and half off a service file. A target of a few files pays more for its precompiled
# header than it saves, so it parses as before.
option(ONDREL_PCH "Precompile the headers that most files of a target include" OFF)
set(ONDREL_PCH_HEADERS <algorithm> <functional> <map> <memory> <optional> <string> <string_view>
    <utility> <vector> <nlohmann/json.hpp>)

# Gives a target of several files a precompiled header of the common headers and ARGN.
function(ondrel_precompile_headers target)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(ONDREL_PCH AND count GREATER_EQUAL 4)
    target_precompile_headers(${target} PRIVATE ${ONDREL_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# A platform library or application subsystem: every .cpp of the folder, so that people working
# on different files of one folder never edit the same list. A folder without sources yet makes
# an interface target, so that dependants can already name it.
function(ondrel_library name)
  cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} ${sources})
    target_include_directories(${name} PUBLIC ${ONDREL_INCLUDE_ROOT})
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ONDREL_INCLUDE_ROOT})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# One test executable per folder of tests/. CTest runs it as a few shards, each a process that
# runs every n-th case (GoogleTest's own sharding), so that `ctest -j` keeps the cores busy while
# process start-up and exit are paid a few times per binary instead of once per case. The number
# of shards follows the number of test files, so a growing folder stays parallel. A failing shard
# shows the failing cases' names and output under --output-on-failure; rerun one case with the
# binary's --gtest_filter.
set(ONDREL_TEST_FILES_PER_SHARD 3 CACHE STRING "Test source files per CTest shard of a test binary")

# Screen tests save user defaults, which syncs each file to its device: on a disk under load that
# wait was a tenth of a screen test. Tests make their folders in a memory-backed one where the
# system has it.
set(ONDREL_TEST_ENVIRONMENT "ONDREL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
if(IS_DIRECTORY /dev/shm)
  list(APPEND ONDREL_TEST_ENVIRONMENT "TMPDIR=/dev/shm")
endif()

# A sanitizer's report fails a test whatever the test's exit status: a report that another thread
# prints while the process exits can come with status 0, and cut short after its first line
# ("==N==ERROR: AddressSanitizer: heap-use-after-free on address ...").
set(ONDREL_SANITIZER_REPORT "ERROR: AddressSanitizer" "ERROR: LeakSanitizer"
    "WARNING: ThreadSanitizer" "ERROR: ThreadSanitizer" "UndefinedBehaviorSanitizer"
    "runtime error: " "heap-use-after-free")

# PCH names headers that the target's files include besides the common ones and the framework's.
function(ondrel_test name)
  cmake_parse_arguments(T "" "" "LIBS;PCH" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  ondrel_precompile_headers(${name} <gtest/gtest.h> <gmock/gmock.h> ${T_PCH})
  list(LENGTH sources files)
  math(EXPR shards "(${files} + ${ONDREL_TEST_FILES_PER_SHARD} - 1) / ${ONDREL_TEST_FILES_PER_SHARD}")
  math(EXPR last "${shards} - 1")
  # Screen tests launch the application through the harness and cost many times a unit test. On
  # a first run, before CTest has timed anything, the costliest shards start first, so that no
  # long shard is left alone at the end.
  set(cost ${files})
  if(test_support_app IN_LIST T_LIBS)
    math(EXPR cost "${files} * 10")
  endif()
  foreach(index RANGE ${last})
    set(test ${name}.${index})
    add_test(NAME ${test} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${test} PROPERTIES COST ${cost}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};${ONDREL_TEST_ENVIRONMENT}"
      FAIL_REGULAR_EXPRESSION "${ONDREL_SANITIZER_REPORT}")
  endforeach()
endfunction()
