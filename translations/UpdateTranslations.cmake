# Runs lupdate over the sources into the translation files in OUTPUT_DIR, the same way for the
# committed files and for the test that compares them with the sources.
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<project> -DOUTPUT_DIR=<folder> -P UpdateTranslations.cmake
foreach(variable LUPDATE SOURCE_DIR OUTPUT_DIR)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

# No locations: moving a line changes no translation file. No obsolete entries: a text gone from
# the sources is gone from the files.
set(common -silent -locations none -no-obsolete -extensions cpp,h
    "${SOURCE_DIR}/control" "${SOURCE_DIR}/demo" "${SOURCE_DIR}/examples" "${SOURCE_DIR}/lesson" "${SOURCE_DIR}/pascal" "${SOURCE_DIR}/run" "${SOURCE_DIR}/translations" "${SOURCE_DIR}/ui" "${SOURCE_DIR}/files"
    "${SOURCE_DIR}/words" "${SOURCE_DIR}/app")
execute_process(COMMAND "${LUPDATE}" ${common} -target-language ru_RU
        -ts "${OUTPUT_DIR}/selsort_ru.ts"
    COMMAND_ERROR_IS_FATAL ANY)
# English has words of its own only where a count chooses them.
execute_process(COMMAND "${LUPDATE}" ${common} -pluralonly -target-language en_US
        -ts "${OUTPUT_DIR}/selsort_en.ts"
    COMMAND_ERROR_IS_FATAL ANY)
