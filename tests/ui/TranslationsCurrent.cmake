# Runs lupdate over the sources into copies of the translation files. A text added, changed or
# removed in the sources since the files were brought up to date changes its copy, and the
# check fails naming the file; so does anything lupdate warns about.
#   cmake -DCONFIG=<file that sets LUPDATE, OPTIONS, SOURCES, TS_FILES> -DWORK=<scratch folder>
#         -P TranslationsCurrent.cmake
include(${CONFIG})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(JOIN "\n" sources ${SOURCES})
file(WRITE ${WORK}/sources.lst "${sources}\n")

set(stale "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${WORK}/sources.lst -ts ${WORK}/${name}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR err MATCHES "[Ww]arning|[Ee]rror")
        message(FATAL_ERROR "lupdate on ${name}: ${out}${err}")
    endif()
    file(READ ${ts} before)
    file(READ ${WORK}/${name} after)
    if(NOT before STREQUAL after)
        string(APPEND stale "${name}: ${out}")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "Translations not up to date with the sources:\n${stale}"
        "Run `cmake --build build --target update_translations` and translate what it adds.")
endif()
