# Precompiled headers: parsing Qt's headers is most of the compile time of every file that uses
# them. A precompiled header is valid only for targets compiled with the same flags and the same
# Qt modules defined (QT_WIDGETS_LIB decides what <QTest> brings in), so there is one per kind of
# target, and the test executables of a kind in a folder share the first one's (Qt Test defines
# QT_TESTCASE_BUILDDIR as the folder).

option(SELSORT_PRECOMPILE_HEADERS "Precompile the Qt and standard headers most files include" ON)

set(selsort_pch_std <algorithm> <functional> <memory> <optional> <string> <string_view> <vector>)
set(selsort_pch_widgets <QAction> <QApplication> <QLabel> <QPlainTextEdit> <QPushButton>
    <QScrollArea> <QString> <QTimer> <QVBoxLayout> <QWidget>)

# selsort_precompile_library(target header...)
function(selsort_precompile_library target)
    if(SELSORT_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN} ${selsort_pch_std})
    endif()
endfunction()

# selsort_precompile_test(target library...): the kind is told by the libraries the test links.
function(selsort_precompile_test target)
    if(NOT SELSORT_PRECOMPILE_HEADERS)
        return()
    endif()
    if(selsort_ui IN_LIST ARGN)
        set(kind widgets)
        set(headers <QTest> ${selsort_pch_widgets})
    else()
        set(core_only selsort_demo selsort_pascal selsort_cli Qt6::Core)
        foreach(library IN LISTS ARGN)
            if(NOT library IN_LIST core_only)
                return()
            endif()
        endforeach()
        set(kind core)
        set(headers <QTest> <QCoreApplication> <QString> <QStringList>)
    endif()
    string(MAKE_C_IDENTIFIER "selsort_pch_${kind}_${CMAKE_CURRENT_BINARY_DIR}" key)
    get_property(donor GLOBAL PROPERTY ${key})
    if(donor)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    else()
        target_precompile_headers(${target} PRIVATE ${headers} ${selsort_pch_std})
        set_property(GLOBAL PROPERTY ${key} ${target})
    endif()
endfunction()

selsort_precompile_library(selsort_ui ${selsort_pch_widgets})
