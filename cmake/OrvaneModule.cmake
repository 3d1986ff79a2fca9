# orvane_module(TARGET SOURCES file... LINKS target...)
#
# A shared object the programs load when they first need it (platform/program_module.h), so
# that not every start pays for the libraries it brings. It takes in the static libraries it
# links (built position-independent for it) and exports only its entry point. Installed in
# ORVANE_MODULE_DIR; ORVANE_MODULE_FROM_BIN is that folder as seen from the programs' own.
set(ORVANE_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/orvane)
file(RELATIVE_PATH ORVANE_MODULE_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${ORVANE_MODULE_DIR}")

function(orvane_module target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${target} MODULE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
    set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
    install(TARGETS ${target} LIBRARY DESTINATION ${ORVANE_MODULE_DIR})
endfunction()

# orvane_loads_module(USER MODULE PREFIX)
#
# USER's sources find MODULE through PREFIX_FROM_BIN (where an installation puts it, seen from
# the programs' folder) and PREFIX_BUILT (where this build made it).
function(orvane_loads_module user module prefix)
    target_compile_definitions(${user} PRIVATE
        ${prefix}_FROM_BIN="${ORVANE_MODULE_FROM_BIN}/$<TARGET_FILE_NAME:${module}>"
        ${prefix}_BUILT="$<TARGET_FILE:${module}>")
    add_dependencies(${user} ${module})
endfunction()
