# orvane_library(TARGET FOLDER SOURCES file... [LINKS target...])
#
# The static library of one folder. Its headers are reached as "<folder>/<name>.h", and only
# by what links it: each library has an include root of its own that holds nothing but a link
# to its folder. An include of a layer the library does not link, one above it, so fails to
# compile. LINKS names the layers below; they pass on to whatever links this one.
function(orvane_library target folder)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()
