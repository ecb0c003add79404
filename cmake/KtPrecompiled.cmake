# Precompiled headers: the Qt and standard headers that nearly every file of ours includes are
# compiled twice in all, not once per file. One precompiled set serves every library
# (position-independent code), a second, with Qt Test, every test program (position-independent
# executables); GCC refuses a set made for the other kind. Each library and test program reuses one
# of the two (REUSE_FROM), so their flags must stay alike: a target that needs a define the Qt
# headers look at (QT_NO_DEBUG and the like) would silently compile without the set.
option(KT_PRECOMPILED_HEADERS "Build with precompiled headers" ON)
if(KT_FUZZ)
    # clang rejects a precompiled set made with other flags instead of falling back.
    set(KT_PRECOMPILED_HEADERS OFF)
endif()

set(KT_PCH_HEADERS
    <algorithm> <functional> <map> <memory> <optional> <utility> <vector>
    <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDebug> <QtCore/QDir> <QtCore/QFile>
    <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList> <QtCore/QLoggingCategory> <QtCore/QMap>
    <QtCore/QMetaType> <QtCore/QObject> <QtCore/QPointF> <QtCore/QPointer> <QtCore/QRect>
    <QtCore/QRectF> <QtCore/QSet> <QtCore/QSettings> <QtCore/QSize> <QtCore/QString>
    <QtCore/QStringList> <QtCore/QTimer> <QtCore/QVariant> <QtCore/QVector>
    <QtGui/QColor> <QtGui/QGuiApplication> <QtGui/QImage> <QtGui/QMouseEvent> <QtGui/QPainter>
    <QtGui/QPainterPath> <QtGui/QPixmap> <QtGui/QScreen>
    <QtWidgets/QApplication> <QtWidgets/QGraphicsItem> <QtWidgets/QHBoxLayout> <QtWidgets/QLabel>
    <QtWidgets/QToolButton> <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>)
set(KT_PCH_TEST_HEADERS <QtCore/QTemporaryDir> <QtTest/QSignalSpy> <QtTest/QtTest>)

if(KT_PRECOMPILED_HEADERS)
    # ccache hashes the preprocessed source; with this GCC marks where the set is used instead of
    # failing to preprocess it.
    add_compile_options(-fpch-preprocess)
    # The holders: each compiles one set and nothing else of note. GCC uses a set only where every
    # define it was made with is defined alike, so the libraries' holder has just QtCore's
    # (QT_CORE_LIB), which every library has, and reaches the QtGui and QtWidgets headers by their
    # folders alone. Qt Test's header looks at QT_GUI_LIB, QT_WIDGETS_LIB and QT_NETWORK_LIB: the
    # test programs' holder has them, and every test program links those modules (KtTestSupport).
    set(pch_dir ${CMAKE_BINARY_DIR}/precompiled)
    file(WRITE ${pch_dir}/KtPrecompiledLibrary.cpp "// Holds the libraries' precompiled headers.\n")
    file(WRITE ${pch_dir}/KtPrecompiledTests.cpp "// Holds the test programs' precompiled headers.\nint main() { return 0; }\n")
    add_library(KtPrecompiledLibrary OBJECT ${pch_dir}/KtPrecompiledLibrary.cpp)
    target_link_libraries(KtPrecompiledLibrary PRIVATE Qt5::Core)
    target_include_directories(KtPrecompiledLibrary PRIVATE $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(KtPrecompiledLibrary PRIVATE ${KT_PCH_HEADERS})
    add_executable(KtPrecompiledTests ${pch_dir}/KtPrecompiledTests.cpp)
    target_link_libraries(KtPrecompiledTests PRIVATE Qt5::Widgets Qt5::Network Qt5::Test)
    target_precompile_headers(KtPrecompiledTests PRIVATE ${KT_PCH_HEADERS} ${KT_PCH_TEST_HEADERS})
    set_target_properties(KtPrecompiledTests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${pch_dir})
endif()

# Every target of the folder and the folders below it.
function(kt_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        kt_targets_below(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# kt_reuse_precompiled_headers(): after every folder is added, gives each library and each test
# program its set. Other programs (a main.cpp each) are left as they are, and so is a target whose
# KT_NO_PRECOMPILED_HEADERS property is set.
function(kt_reuse_precompiled_headers)
    if(NOT KT_PRECOMPILED_HEADERS)
        return()
    endif()
    kt_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(none ${target} KT_NO_PRECOMPILED_HEADERS)
        if(target MATCHES "^KtPrecompiled" OR none)
            continue()
        endif()
        get_target_property(type ${target} TYPE)
        get_target_property(test ${target} KT_TEST_PROGRAM)
        if(type MATCHES "^(SHARED|STATIC|MODULE|OBJECT)_LIBRARY$")
            target_precompile_headers(${target} REUSE_FROM KtPrecompiledLibrary)
        elseif(type STREQUAL "EXECUTABLE" AND test)
            target_precompile_headers(${target} REUSE_FROM KtPrecompiledTests)
        else()
            continue()
        endif()
        # The target's collection of moc files goes without the set. Most are empty (a test
        # program's classes are moc'ed into their own files), and loading the set would be their
        # whole cost; the long ones cost about the same either way.
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()
