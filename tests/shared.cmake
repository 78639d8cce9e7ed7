# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# What the tests and the benchmark share.
#
# The tests' expectation of the layout, tests/layout.txt, as a header for the C++ tests, the X
# tools and the benchmark's floor program: target qelvo_expected_layout, header expectedlayout.h.
set(layout_file ${CMAKE_CURRENT_LIST_DIR}/layout.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layout_file})
file(STRINGS ${layout_file} layout_lines)
set(layout_places "")
set(layout_borders "")
set(layout_scale "")
foreach(line IN LISTS layout_lines)
    if(line MATCHES "^place +([A-Za-z0-9.]+) +([0-9]+) +([0-9]+) +([0-9]+) +([0-9]+) *$")
        string(APPEND layout_places
            "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}},\n")
    elseif(line MATCHES "^border +([A-Za-z0-9.]+) +([0-9]+) *$")
        string(APPEND layout_borders "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}},\n")
    elseif(line MATCHES "^scale +([0-9]+) *$")
        set(layout_scale ${CMAKE_MATCH_1})
    elseif(NOT line MATCHES "^(#.*)?$")
        message(FATAL_ERROR "${layout_file}: a line neither place, border, scale nor comment: ${line}")
    endif()
endforeach()
if(NOT layout_scale OR NOT layout_places)
    message(FATAL_ERROR "${layout_file} has no scale or no places")
endif()
set(layout_dir ${PROJECT_BINARY_DIR}/expected_layout)
file(WRITE ${layout_dir}/expected_layout_data.inc.new
    "// Made by the build from tests/layout.txt.\n"
    "inline constexpr int Scale = ${layout_scale};\n"
    "inline constexpr Place Places[] = {\n${layout_places}};\n"
    "inline constexpr Border Borders[] = {\n${layout_borders}};\n")
configure_file(${layout_dir}/expected_layout_data.inc.new ${layout_dir}/expected_layout_data.inc COPYONLY)
add_library(qelvo_expected_layout INTERFACE)
target_include_directories(qelvo_expected_layout INTERFACE ${CMAKE_CURRENT_LIST_DIR}/support ${layout_dir})

# Talking to the game's windows from outside through X, for the X tests and the benchmark's
# observer: target qelvo_xclient.
if(NOT WIN32 AND NOT EMSCRIPTEN AND NOT QELVO_FUZZ AND (QELVO_BUILD_TESTS OR QELVO_BUILD_BENCH))
    find_package(X11 REQUIRED)
    add_library(qelvo_xclient STATIC ${CMAKE_CURRENT_LIST_DIR}/x11/xclient.cpp ${CMAKE_CURRENT_LIST_DIR}/x11/xclient.h)
    target_include_directories(qelvo_xclient PUBLIC ${CMAKE_CURRENT_LIST_DIR}/x11)
    target_link_libraries(qelvo_xclient PUBLIC X11::X11)
endif()
