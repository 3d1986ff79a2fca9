# The catalogues of the program's texts: translations/orvane_<language>.ts, kept by lupdate from
# the texts marked in src/ (QT_TRANSLATE_NOOP, QT_TRANSLATE_N_NOOP, tr()), built into .qm files
# by lrelease and installed in ORVANE_TRANSLATIONS_DIR. orvane_en.ts holds only the counted
# texts: it gives their English forms ("1 song", "2 songs").
#
#   cmake --build build --target update_translations    brings every catalogue in step with src/
#
# A new language: add an empty translations/orvane_<language>.ts (as lupdate names languages,
# e.g. orvane_ja.ts), run cmake and the target above. The build fails when src/ marks a text
# that a catalogue lacks, and when a catalogue of a language in ORVANE_FINISHED_TRANSLATIONS
# has an entry not finished (cmake/CheckTranslations.cmake).
find_package(Qt6 6.2 REQUIRED COMPONENTS LinguistTools)

# The languages whose catalogues are complete, and stay so: a text marked in src/ without its
# Japanese fails the build. Not a cache entry, so that no build folder keeps an older list.
set(ORVANE_FINISHED_TRANSLATIONS en ja)

set(ORVANE_TRANSLATIONS_DIR ${CMAKE_INSTALL_DATADIR}/orvane/translations)
# Where the programs find the catalogues: seen from the installed programs, and in this build.
file(RELATIVE_PATH ORVANE_TRANSLATIONS_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${ORVANE_TRANSLATIONS_DIR}")
set(ORVANE_TRANSLATIONS_BUILT ${PROJECT_BINARY_DIR}/translations)

file(GLOB ORVANE_CATALOGUES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/orvane_*.ts)
file(GLOB_RECURSE ORVANE_MARKED_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
# No source locations: a catalogue then changes only when a text does.
set(ORVANE_LUPDATE_OPTIONS -locations none -source-language en -silent)

set(update_commands)
foreach(catalogue IN LISTS ORVANE_CATALOGUES)
    set(only_counted)
    if(catalogue MATCHES "_en\\.ts$")
        set(only_counted -pluralonly)
    endif()
    list(APPEND update_commands COMMAND Qt6::lupdate ${ORVANE_LUPDATE_OPTIONS} -no-obsolete
        ${only_counted} ${PROJECT_SOURCE_DIR}/src -ts ${catalogue})
endforeach()
add_custom_target(update_translations ${update_commands} VERBATIM)

set(checked ${ORVANE_TRANSLATIONS_BUILT}/catalogues-checked)
add_custom_command(OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
        "-DLUPDATE_OPTIONS=${ORVANE_LUPDATE_OPTIONS}" -DSOURCES=${PROJECT_SOURCE_DIR}/src
        "-DCATALOGUES=${ORVANE_CATALOGUES}" "-DFINISHED=${ORVANE_FINISHED_TRANSLATIONS}"
        -DWORK=${ORVANE_TRANSLATIONS_BUILT}/check -DSTAMP=${checked}
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake
    DEPENDS ${ORVANE_MARKED_SOURCES} ${ORVANE_CATALOGUES}
        ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake Qt6::lupdate
    COMMENT "Checking the catalogues in translations/ against the texts marked in src/"
    VERBATIM)

add_custom_target(orvane_translations ALL DEPENDS ${checked})
set_source_files_properties(${ORVANE_CATALOGUES} PROPERTIES
    OUTPUT_LOCATION ${ORVANE_TRANSLATIONS_BUILT})
qt_add_lrelease(orvane_translations TS_FILES ${ORVANE_CATALOGUES}
    OPTIONS -silent QM_FILES_OUTPUT_VARIABLE ORVANE_QM_FILES)
install(FILES ${ORVANE_QM_FILES} DESTINATION ${ORVANE_TRANSLATIONS_DIR})
