# Runs the picture generator into a scratch folder, then requires every file
# it writes to match the stored copy byte for byte and every stored picture
# to be one that it writes.
#
# cmake -DGENERATOR=<exe> -DSTORED_DIR=<resources> -DOUTPUT_DIR=<scratch> -P compare_generated.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var GENERATOR STORED_DIR OUTPUT_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${OUTPUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()

file(GLOB_RECURSE generated RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*")
file(GLOB_RECURSE stored RELATIVE "${STORED_DIR}"
    "${STORED_DIR}/images/*.bmp" "${STORED_DIR}/images/*.png" "${STORED_DIR}/icons/*")
list(SORT generated)
if(NOT generated)
    message(FATAL_ERROR "the generator wrote nothing into ${OUTPUT_DIR}")
endif()

set(problems)
foreach(file IN LISTS generated)
    if(NOT EXISTS "${STORED_DIR}/${file}")
        list(APPEND problems "not stored: ${file}")
        continue()
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT_DIR}/${file}" "${STORED_DIR}/${file}"
        RESULT_VARIABLE different)
    if(different)
        list(APPEND problems "differs from its source: ${file}")
    endif()
endforeach()
foreach(file IN LISTS stored)
    if(NOT file IN_LIST generated)
        list(APPEND problems "stored but not generated: ${file}")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "stored pictures out of step with the generator:\n  ${text}\n"
        "Rebuild the target selsort_update_images and commit the results.")
endif()
list(LENGTH generated count)
message(STATUS "${count} generated files match the stored ones")
