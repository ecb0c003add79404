# Helpers shared by every folder: one line adds a test or a benchmark.

set(KT_SCREENSHOT_DIR_DEFAULT ${CMAKE_BINARY_DIR}/screenshots)
include(${CMAKE_CURRENT_LIST_DIR}/KtPrecompiled.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/KtMoc.cmake)

# How long CTest lets a test program run, and Qt Test one test function, in seconds. The limits
# only stop a hung program: the tests wait for the states they check, and the long classes of the
# sanitised build run several times slower on a loaded or 2-core machine.
set(KT_TEST_TIMEOUT 900)
math(EXPR KT_TEST_FUNCTION_TIMEOUT_MS "${KT_TEST_TIMEOUT} * 1000")

# Warnings as errors in the suite's own code: every target of this tree is compiled with -Werror,
# so that a warning fails the build that test.sh (and so CI) makes. This is the one switch. The
# code that moc generates for a target is compiled apart (mocs_compilation.cpp) and may warn
# without failing; rcc's data and uic's headers have never warned. Off by default, so that a newer
# compiler's new warnings do not stop a user's build by run.sh.
option(KT_WARNINGS_AS_ERRORS "Treat compiler warnings in the suite's own code as errors" OFF)

# kt_use_warnings_as_errors(): after every folder is added, gives each target -Werror (when the
# option is on) and its moc compilation unit -Wno-error.
function(kt_use_warnings_as_errors)
    if(NOT KT_WARNINGS_AS_ERRORS)
        return()
    endif()
    kt_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                        PROPERTIES COMPILE_OPTIONS -Wno-error)
        endif()
    endforeach()
endfunction()

# kt_test_environment(<home> <platform> <out>): the environment of a test whose home folder is
# <home> (made here), on the Qt platform given. DISPLAY is cleared: a test that needs an X server
# runs under xvfb-run, which sets its own, and no other test reaches the desktop of the person
# running them (the layer over other programs' windows opens a display on any Qt platform).
function(kt_test_environment home qpa out)
    set(${out} "QT_QPA_PLATFORM=${qpa};DISPLAY=;HOME=${home};XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;XDG_STATE_HOME=${home}/state;XDG_RUNTIME_DIR=${home}/run;KT_TEST_HOME=${home};KT_SCREENSHOT_DIR_DEFAULT=${KT_SCREENSHOT_DIR_DEFAULT};QTEST_FUNCTION_TIMEOUT=${KT_TEST_FUNCTION_TIMEOUT_MS};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1" PARENT_SCOPE)
    file(MAKE_DIRECTORY ${home}/run)
    file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# kt_add_test(<name> LABEL <subsystem> SOURCES a.cpp ... [LIBS ...] [UNBATCHED a.cpp ...] [XVFB] [SPLIT])
# Builds one Qt Test program and registers it with CTest. Its classes register themselves with
# KT_TEST(Class) (KtTestRegistry.h) and share one main; a program may still bring its own main.
# KtTestPaths.h gives the program folder and the module's source folder. Tests run headless on the
# offscreen platform; XVFB runs the program under xvfb-run for what needs a real X server (screen grab,
# key simulation, window stacking). Every test gets its own HOME and XDG folders inside the build
# tree, so no test reads or writes a user's settings or data. SPLIT registers one CTest test per
# test class instead (<name>.<Class>, each with a numbered home of its own), so that a long
# program's classes run side by side. UNBATCHED names sources (of SOURCES) that the unity build
# compiles alone, not in a batch with the others: their file-local helpers clash with another file's.
function(kt_add_test name)
    if(NOT KT_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "XVFB;SPLIT" "LABEL" "SOURCES;LIBS;UNBATCHED" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    if(T_UNBATCHED)
        set_source_files_properties(${T_UNBATCHED} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    target_link_libraries(${name} PRIVATE Qt5::Test KtTestSupport ${T_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests KT_TEST_PROGRAM ON)
    # Relative, so that the compile units are the same in every clone (KtTestPaths.h).
    file(RELATIVE_PATH source_subdir ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE KT_TEST_SOURCE_SUBDIR="${source_subdir}")
    if(T_XVFB)
        set(cmd xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${name}>)
        set(qpa xcb)
    else()
        set(cmd $<TARGET_FILE:${name}>)
        set(qpa offscreen)
    endif()
    if(NOT T_LABEL)
        set(T_LABEL misc)
    endif()
    set(tests ${name})
    if(T_SPLIT)
        set(tests "")
        foreach(source IN LISTS T_SOURCES)
            file(STRINGS ${source} registrations REGEX "^KT_TEST\\([A-Za-z0-9_]+\\)")
            foreach(registration IN LISTS registrations)
                string(REGEX REPLACE "^KT_TEST\\(([A-Za-z0-9_]+)\\).*" "\\1" class "${registration}")
                list(APPEND tests ${name}.${class})
            endforeach()
        endforeach()
    endif()
    set(index 0)
    foreach(test IN LISTS tests)
        set(args "")
        set(home ${CMAKE_BINARY_DIR}/test-home/${test})
        if(T_SPLIT)
            string(REPLACE "${name}." "" args "${test}")
            # Numbered rather than named by class: local sockets live in the home's runtime
            # folder, and a socket path may not exceed 107 bytes even in a deep clone.
            math(EXPR index "${index} + 1")
            set(home ${CMAKE_BINARY_DIR}/test-home/${name}.${index})
        endif()
        kt_test_environment(${home} ${qpa} environment)
        add_test(NAME ${test} COMMAND ${cmd} ${args})
        set_tests_properties(${test} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${KT_TEST_TIMEOUT} ENVIRONMENT "${environment}")
    endforeach()
endfunction()

# kt_add_screen_test(<name> PROGRAM <test program> LABEL <subsystem> [SCREEN <WxH>] [COMPOSITED] [ARGS ...])
# Runs classes of a test program again under xvfb-run, on a screen of WxH (1920x1080 unless given),
# for what needs a real X server. Each such test has a home (and so a runtime and data folder) of
# its own, numbered under the program's name like a SPLIT program's, so that it never meets the
# program's own tests or the program's other screen tests running beside it. COMPOSITED runs a
# compositing manager on that X server beside the test (scripts/run-composited.sh) and tells the
# test so (KT_TEST_COMPOSITED=1, KtTestCompositing.h), for what looks different with one.
function(kt_add_screen_test name)
    if(NOT KT_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(S "COMPOSITED" "PROGRAM;LABEL;SCREEN" "ARGS" ${ARGN})
    if(NOT TARGET ${S_PROGRAM})
        return()
    endif()
    if(NOT S_SCREEN)
        set(S_SCREEN 1920x1080)
    endif()
    get_target_property(count ${S_PROGRAM} KT_SCREEN_TESTS)
    if(NOT count)
        set(count 0)
    endif()
    math(EXPR count "${count} + 1")
    set_target_properties(${S_PROGRAM} PROPERTIES KT_SCREEN_TESTS ${count})
    kt_test_environment(${CMAKE_BINARY_DIR}/test-home/${S_PROGRAM}.x${count} xcb environment)
    set(runner "")
    if(S_COMPOSITED)
        set(runner ${CMAKE_SOURCE_DIR}/scripts/run-composited.sh)
        list(APPEND environment KT_TEST_COMPOSITED=1)
    endif()
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 ${S_SCREEN}x24" ${runner} $<TARGET_FILE:${S_PROGRAM}> ${S_ARGS})
    set_tests_properties(${name} PROPERTIES LABELS "${S_LABEL}" TIMEOUT ${KT_TEST_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()

# kt_add_resources(<library> <file.qrc>): compiles a static library's resources once, into the
# library <library>Resources, which every program that links <library> links whole: nothing refers to
# the resource data by name, so the linker would otherwise drop the object that registers them.
function(kt_add_resources library qrc)
    set(resources ${library}Resources)
    add_library(${resources} STATIC ${qrc})
    # The generated file includes no header: the precompiled set would only cost its loading.
    set_target_properties(${resources} PROPERTIES KT_NO_PRECOMPILED_HEADERS ON)
    # A shared library registers them itself when it is loaded; its users must not link them again.
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
        target_link_libraries(${library} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${resources}>")
    else()
        target_link_libraries(${library} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${resources}>")
    endif()
endfunction()

# kt_add_bench(<topic> SOURCES ... [LIBS ...]): a program bench_<topic> under bench/, built but
# never run by CTest. It prints "name: value" lines.
function(kt_add_bench topic)
    if(NOT KT_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(bench_${topic} ${B_SOURCES})
    target_link_libraries(bench_${topic} PRIVATE ${B_LIBS})
    set_target_properties(bench_${topic} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
