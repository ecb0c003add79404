# Where `cmake --install` puts the suite, relative to CMAKE_INSTALL_PREFIX so that the tree can be
# installed anywhere (a DESTDIR included):
#   bin/sprel-pro, bin/sprel-pro-server, bin/sprel-pro-indexgen   the commands a user types
#   lib/sprel-pro/                 every program and private library, under the names other programs
#                                  of the suite start them by ("Sprel Pro V2.0", "ToolRuler" ...)
#   share/sprel-pro/               the read-only files: Lang/, Data/, Language.ini, the manual
#   share/applications, share/icons/hicolor, share/mime/packages   the desktop's entries
#   lib/udev/rules.d               the device rules; <sysconfdir>/xdg/autostart the server's start
# The programs find share/sprel-pro from their own folder (Platform::installedDataFolder), and
# everything beside them in a build folder.
include(GNUInstallDirs)

set(KT_PACKAGE_NAME sprel-pro)
set(KT_INSTALL_PROGRAMDIR lib/${KT_PACKAGE_NAME} CACHE STRING "Programs and private libraries, relative to the prefix")
set(KT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/${KT_PACKAGE_NAME} CACHE STRING "Read-only files, relative to the prefix")
set(KT_INSTALL_UDEVRULESDIR lib/udev/rules.d CACHE STRING "udev rules, relative to the prefix or absolute")
set(KT_INSTALL_AUTOSTARTDIR ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/autostart CACHE STRING "The desktop's autostart entries")

# The data folder as the programs see it from their own folder.
file(RELATIVE_PATH KT_DATA_FROM_PROGRAMS /prefix/${KT_INSTALL_PROGRAMDIR} /prefix/${KT_INSTALL_DATADIR})
file(RELATIVE_PATH KT_PROGRAMS_FROM_BIN /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${KT_INSTALL_PROGRAMDIR})

# kt_install_suite(): after every folder is added. Installs each program and shared library that
# the build puts into the program folder (tests, benchmarks and build helpers have folders of
# their own), every other file there as data, and the commands of bin/.
function(kt_install_suite)
    kt_targets_below(${CMAKE_SOURCE_DIR} targets)
    set(programs)
    set(excluded)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        get_target_property(test ${target} KT_TEST_PROGRAM)
        get_target_property(runtime ${target} RUNTIME_OUTPUT_DIRECTORY)
        get_target_property(library ${target} LIBRARY_OUTPUT_DIRECTORY)
        get_target_property(source ${target} SOURCE_DIR)
        if(test OR source MATCHES "/(tests|testsupport|bench|fuzz)(/|$)")
            continue()
        endif()
        if(type STREQUAL "EXECUTABLE" AND runtime AND NOT runtime STREQUAL KT_PROGRAM_DIR)
            continue()
        endif()
        if(NOT type STREQUAL "EXECUTABLE" AND library AND NOT library STREQUAL KT_PROGRAM_DIR)
            continue()
        endif()
        list(APPEND programs ${target})
        # The file name as built, to keep it out of the data.
        get_target_property(name ${target} OUTPUT_NAME)
        if(NOT name)
            set(name ${target})
        endif()
        if(type STREQUAL "EXECUTABLE")
            list(APPEND excluded PATTERN "${name}" EXCLUDE)
        endif()
    endforeach()
    install(TARGETS ${programs}
        RUNTIME DESTINATION ${KT_INSTALL_PROGRAMDIR}
        LIBRARY DESTINATION ${KT_INSTALL_PROGRAMDIR}
        ARCHIVE EXCLUDE_FROM_ALL)
    # What else the build puts beside the programs is read-only data: translations, INI files,
    # Data/, the manual. Libraries and their links are the programs'.
    install(DIRECTORY ${KT_PROGRAM_DIR}/ DESTINATION ${KT_INSTALL_DATADIR}
        PATTERN "*.so" EXCLUDE PATTERN "*.so.*" EXCLUDE ${excluded})
    set_property(GLOBAL PROPERTY KT_INSTALLED_PROGRAMS ${programs})

    # The commands, as links to the programs under the names the suite starts them by.
    foreach(link "sprel-pro=Sprel Pro V2.0" "sprel-pro-server=Sprel Pro Server" "sprel-pro-indexgen=ResIndexGen")
        string(REPLACE "=" ";" pair "${link}")
        list(GET pair 0 command)
        list(GET pair 1 program)
        file(CREATE_LINK "${KT_PROGRAMS_FROM_BIN}/${program}" ${CMAKE_BINARY_DIR}/desktop/${command} SYMBOLIC)
        install(FILES ${CMAKE_BINARY_DIR}/desktop/${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
    endforeach()
endfunction()
