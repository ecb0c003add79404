# moc follows every #include of the file it reads to learn the macros defined there, the standard
# library's headers too. Nothing there matters to moc, yet it is most of moc's work: four fifths of
# the time of a test file, moc being run about five hundred times in a build. AUTOMOC therefore
# runs moc through KtMoc.sh, which leaves out the compiler's own include folders (the standard
# library's and /usr/include); the Qt folders and ours stay.
get_target_property(KT_MOC Qt5::moc IMPORTED_LOCATION)
string(JOIN " " KT_MOC_SKIPPED ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
configure_file(${CMAKE_CURRENT_LIST_DIR}/KtMoc.sh.in ${CMAKE_BINARY_DIR}/KtMoc.sh @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(KT_MOC_WRAPPER ${CMAKE_BINARY_DIR}/KtMoc.sh)

# kt_use_moc_wrapper(): after every folder is added, gives each target that runs AUTOMOC the wrapper.
function(kt_use_moc_wrapper)
    kt_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${KT_MOC_WRAPPER})
        endif()
    endforeach()
endfunction()
