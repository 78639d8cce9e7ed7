# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# The game for the browser: the folder site/ beside the program holds all a web server serves,
# as it is: the page, the program (qelvo.js and qelvo.wasm), its icon and the pictures, which
# the page puts into the program's own file system before it starts, each under picture/.

# A modal box runs an event loop of its own inside the handler that raised it: in the browser
# the program's stack is put aside (asyncify) while the page goes on. The page writes the
# pictures with the file system's functions.
target_link_options(qelvo PRIVATE "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_STACK_SIZE=65536" -Os)
set_target_properties(qelvo PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS FS)
# Qt without threads keeps the depth of its event loops only in its private thread data.
target_link_libraries(qelvo_core PRIVATE Qt6::CorePrivate)

file(GLOB picture_files RELATIVE ${PROJECT_SOURCE_DIR}/picture ${PROJECT_SOURCE_DIR}/picture/*.bmp)
list(SORT picture_files)
set(QELVO_PICTURES "")
foreach(picture IN LISTS picture_files)
    string(APPEND QELVO_PICTURES "\"${picture}\", ")
endforeach()
string(REGEX REPLACE ", $" "" QELVO_PICTURES "${QELVO_PICTURES}")

set(site ${PROJECT_BINARY_DIR}/site)
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html.in ${site}/index.html @ONLY)
add_custom_command(TARGET qelvo POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/picture
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE_DIR:qelvo>/qelvo.js $<TARGET_FILE_DIR:qelvo>/qelvo.wasm
        ${site}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/app/qelvo.ico ${site}/favicon.ico
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/picture ${site}/picture
    VERBATIM)
