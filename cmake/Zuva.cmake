# Project-wide flags and the helpers every folder uses to declare its targets.

add_compile_options(-Wall -Wextra)

if(ZUVA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZUVA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZUVA_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  # Every library carries libFuzzer's coverage hooks; only the targets link its driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZUVA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# zuva_library(NAME SOURCES... [LINK libs...]): one static library per source folder.
function(zuva_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_LINK)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  endif()
endfunction()

# zuva_test(NAME SOURCES... [LINK libs...] [LABELS labels...] [GUI]): a GoogleTest executable
# registered with CTest. GUI tests need an X server; they fail, never skip, without one.
function(zuva_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LINK;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/LeakCheck.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} zuva_test_support GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set(labels ${ARG_LABELS})
  if(ARG_GUI)
    list(APPEND labels gui)
  endif()
  if(labels)
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "ZUVA_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZUVA_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# zuva_swig_lua(OUT INTERFACE file.i): generates the Lua wrapper of a script module at build
# time into the build tree (never committed) and names it in OUT. The wrapper compiles with
# warnings silenced, for that file only: it is SWIG's code, not ours. Call it in the folder
# whose target compiles the wrapper (source properties are per folder).
function(zuva_swig_lua out interface)
  find_package(SWIG 4.0 REQUIRED)
  get_filename_component(name ${interface} NAME_WE)
  get_filename_component(source ${interface} ABSOLUTE)
  set(wrapper ${CMAKE_CURRENT_BINARY_DIR}/swig/${name}Lua.cxx)
  add_custom_command(OUTPUT ${wrapper}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/swig
    COMMAND ${SWIG_EXECUTABLE} -lua -c++ -I${PROJECT_SOURCE_DIR} -MD -MF ${wrapper}.d -o ${wrapper} ${source}
    MAIN_DEPENDENCY ${source}
    DEPFILE ${wrapper}.d
    COMMENT "SWIG: Lua wrapper of ${interface}")
  set_source_files_properties(${wrapper} PROPERTIES GENERATED TRUE COMPILE_OPTIONS "-w")
  set(${out} ${wrapper} PARENT_SCOPE)
endfunction()

# zuva_fuzz_target(NAME SOURCES... [LINK libs...] CORPUS dir [RUNS n]): a libFuzzer executable
# (ZUVA_FUZZ builds only) with its checked-in seed corpus, registered with CTest as a short run
# over that corpus: n inputs (default 20000; choose n for well under a minute; 0 replays the
# seeds alone), with a fixed seed. New inputs go to the build tree, never into the
# seeds; a crashing input is written there too, as crash-<hash>. Per-input leak checks are off
# (a target may keep state between inputs); the leak check at exit remains.
function(zuva_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS;RUNS" "SOURCES;LINK" ${ARGN})
  if(NOT ARG_CORPUS)
    message(FATAL_ERROR "zuva_fuzz_target(${name}): CORPUS is required")
  endif()
  get_filename_component(corpus ${ARG_CORPUS} ABSOLUTE)
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/LeakCheck.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(runs 20000)
  if(DEFINED ARG_RUNS)
    set(runs ${ARG_RUNS})
  endif()
  set(work ${PROJECT_BINARY_DIR}/fuzz/${name})
  file(MAKE_DIRECTORY ${work}/corpus)
  add_test(NAME ${name} COMMAND ${name} -seed=1 -runs=${runs} -rss_limit_mb=4096 -timeout=10 -detect_leaks=0
    -artifact_prefix=${work}/ ${work}/corpus ${corpus})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()
