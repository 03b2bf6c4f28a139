# Installs the selsort_desktop component into a staging tree and validates
# it the way distributions do.
#
# cmake -DBUILD_DIR=<build> -DSTAGE_DIR=<scratch> -DDATADIR=<share> -P check_desktop_install.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR STAGE_DIR DATADIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
if(IS_ABSOLUTE "${DATADIR}")
    message(FATAL_ERROR "CMAKE_INSTALL_DATADIR must be relative to stage it, not ${DATADIR}")
endif()

# Missing tools fail the test: a skipped check would pass unnoticed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT DESKTOP_FILE_VALIDATE)
    message(FATAL_ERROR "desktop-file-validate not found (Debian: desktop-file-utils)")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(NOT APPSTREAMCLI)
    message(FATAL_ERROR "appstreamcli not found (Debian: appstream)")
endif()

# validate-tree expects a root file system, so the prefix is <stage>/usr.
set(prefix "${STAGE_DIR}/usr")
file(REMOVE_RECURSE "${STAGE_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component selsort_desktop
        --prefix "${prefix}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing selsort_desktop failed:\n${output}")
endif()

set(share "${prefix}/${DATADIR}")
set(problems)
set(expected
    applications/io.github.selsort.desktop
    metainfo/io.github.selsort.metainfo.xml
    icons/hicolor/scalable/apps/io.github.selsort.svg)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected icons/hicolor/${size}x${size}/apps/io.github.selsort.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${share}/${file}")
        list(APPEND problems "not installed: ${DATADIR}/${file}")
    endif()
endforeach()
# Only desktop integration belongs to this component.
file(GLOB_RECURSE installed RELATIVE "${share}" "${STAGE_DIR}/*")
foreach(file IN LISTS installed)
    if(NOT file IN_LIST expected)
        list(APPEND problems "unexpected in the component: ${file}")
    endif()
endforeach()

execute_process(
    COMMAND "${DESKTOP_FILE_VALIDATE}" "${share}/applications/io.github.selsort.desktop"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "error:|warning:|hint:")
    list(APPEND problems "desktop-file-validate (${result}):\n${output}")
endif()

execute_process(
    COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${STAGE_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# Errors fail the run by themselves; warnings only show as W: lines.
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[ \t]*[EW]:")
    list(APPEND problems "appstreamcli validate-tree (${result}):\n${output}")
endif()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "staged desktop integration is wrong:\n  ${text}")
endif()
message(STATUS "desktop file and metainfo in ${STAGE_DIR} validate")
