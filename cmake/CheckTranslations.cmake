# cmake -DLUPDATE=... -DLUPDATE_OPTIONS=... -DSOURCES=src -DCATALOGUES=a.ts;b.ts -DFINISHED=en
#       -DWORK=folder -DSTAMP=file -P CheckTranslations.cmake
#
# Fails when a text marked in SOURCES is missing from a catalogue (runs lupdate on a copy of
# each and looks for what it added), when a text constant marks its text in one context and
# looks it up in another, or when a catalogue of a language in FINISHED has an unfinished entry.
# Touches STAMP when all is well.
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(problems "")

foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name ${catalogue} NAME)
    set(copy ${WORK}/${name})
    configure_file(${catalogue} ${copy} COPYONLY)
    set(only_counted)
    if(name MATCHES "_en\\.ts$")
        set(only_counted -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} ${only_counted} ${SOURCES} -ts ${copy}
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        string(APPEND problems "lupdate failed on ${name}:\n${output}\n")
        continue()
    endif()
    file(READ ${catalogue} before)
    file(READ ${copy} after)
    string(REGEX MATCHALL "<message[ >]" before_messages "${before}")
    string(REGEX MATCHALL "<message[ >]" after_messages "${after}")
    list(LENGTH before_messages before_count)
    list(LENGTH after_messages after_count)
    if(after_count GREATER before_count)
        math(EXPR missing "${after_count} - ${before_count}")
        execute_process(COMMAND diff -U0 ${catalogue} ${copy} OUTPUT_VARIABLE difference)
        # The lines lupdate added, without diff's headings and removed lines.
        string(REGEX REPLACE "\n(---|\\+\\+\\+|@@|-)[^\n]*" "" added "\n${difference}")
        string(REPLACE "\n+" "\n  " added "${added}")
        string(APPEND problems "translations/${name} lacks ${missing} text(s) marked in src/:"
            "${added}\n")
    endif()

    string(REGEX MATCH "_([a-zA-Z]+)[^/]*\\.ts$" language_match ${name})
    if(CMAKE_MATCH_1 IN_LIST FINISHED AND before MATCHES "type=\"unfinished\"")
        string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${before}")
        list(LENGTH unfinished unfinished_count)
        # The source texts (their first lines) of the unfinished entries, line by line.
        string(REPLACE ";" "\\;" escaped "${before}")
        string(REPLACE "\n" ";" lines "${escaped}")
        set(entry "")
        set(unfinished_sources "")
        foreach(line IN LISTS lines)
            if(line MATCHES "<source>(.*)")
                string(REGEX REPLACE "</source>.*" "" entry "${CMAKE_MATCH_1}")
                string(REPLACE "&lt;" "<" entry "${entry}")
                string(REPLACE "&gt;" ">" entry "${entry}")
                string(REPLACE "&quot;" "\"" entry "${entry}")
                string(REPLACE "&apos;" "'" entry "${entry}")
                string(REPLACE "&amp;" "&" entry "${entry}")
            elseif(line MATCHES "type=\"unfinished\"")
                string(APPEND unfinished_sources "  ${entry}\n")
            endif()
        endforeach()
        string(APPEND problems "translations/${name} has ${unfinished_count} unfinished "
            "entr(ies); finish them (Qt Linguist, or the <translation> elements by hand):\n"
            "${unfinished_sources}")
    endif()
endforeach()

# A constant {"context", QT_TRANSLATE_NOOP("context", ...)} must name one context twice.
file(GLOB_RECURSE sources ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(source IN LISTS sources)
    file(READ ${source} text)
    string(REGEX MATCHALL "{\"[^\"]*\",[ \n]*QT_TRANSLATE_N?_?NOOP\\(\"[^\"]*\"" marks "${text}")
    foreach(mark IN LISTS marks)
        string(REGEX MATCH "{\"([^\"]*)\",[ \n]*QT_TRANSLATE_N?_?NOOP\\(\"([^\"]*)\"" parts "${mark}")
        if(NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
            string(APPEND problems "${source}: a text marked in the context \"${CMAKE_MATCH_2}\" "
                "is looked up in \"${CMAKE_MATCH_1}\"\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(NOTICE "${problems}")
    message(FATAL_ERROR "The texts marked in src/ and the catalogues in translations/ disagree "
        "(above). A catalogue comes in step with src/ with: cmake --build <build folder> "
        "--target update_translations")
endif()
file(TOUCH ${STAMP})
