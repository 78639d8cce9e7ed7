# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# The game for the browser: the folder site/ beside the program holds all a web server serves,
# as it is: the page, the program (qelvo.js and qelvo.wasm), its icons, the web app manifest, the
# service worker that keeps it all for offline starts, and the pictures, which the page puts into
# the program's own file system before it starts, each under picture/; beside each file its
# compressed copies (dist/web/finish_site.py).

# A modal box runs an event loop of its own inside the handler that raised it: in the browser
# the program's stack is put aside (asyncify) while the page goes on. Only the functions that can
# be on the stack then are made able to be put aside (asyncify-only.txt: the ways from the page's
# events, timers and the start through Qt's delivery to the handlers, the box and its loop); the
# rest of the program stays as compiled, a third of its code less. A call that crosses a handler's
# try block goes through the page (invoke_*), so those calls can be put aside too. A function
# missing from the list leaves a box that never closes, as the browser test finds; -Oz, which
# merges functions the list names with others, does the same. The page writes the pictures with
# the file system's functions.
set(qelvo_web_link_options "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
    "-sASYNCIFY_ONLY=@${CMAKE_CURRENT_LIST_DIR}/asyncify-only.txt" -Os)
target_link_options(qelvo PRIVATE ${qelvo_web_link_options})
set_target_properties(qelvo PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS FS)
set_property(TARGET qelvo APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/asyncify-only.txt)
# A failure is thrown from where it happens to the handler that reports it; Qt for the browser
# leaves exceptions uncatchable unless asked. Given with the libraries, these options come after
# Qt's.
target_compile_options(qelvo_core PRIVATE -fexceptions)
target_compile_options(qelvo PRIVATE -fexceptions)
set(qelvo_web_link_libraries -sASYNCIFY_IMPORTS=qt_asyncify_suspend_js,qt_asyncify_resume_js,invoke_*)
target_link_libraries(qelvo PRIVATE -fexceptions -sDISABLE_EXCEPTION_CATCHING=0 ${qelvo_web_link_libraries})

file(GLOB picture_files RELATIVE ${PROJECT_SOURCE_DIR}/picture ${PROJECT_SOURCE_DIR}/picture/*.bmp)
list(SORT picture_files)
set(QELVO_PICTURES "")
foreach(picture IN LISTS picture_files)
    string(APPEND QELVO_PICTURES "\"${picture}\", ")
endforeach()
string(REGEX REPLACE ", $" "" QELVO_PICTURES "${QELVO_PICTURES}")
list(TRANSFORM picture_files PREPEND ${PROJECT_SOURCE_DIR}/picture/ OUTPUT_VARIABLE picture_paths)

# The page and the program's files in the folder site, for program target in that folder.
function(qelvo_web_site target site)
    set(QELVO_WEB_PROGRAM ${target})
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    configure_file(${here}/index.html.in ${site}.page/index.html @ONLY)
    configure_file(${here}/manifest.webmanifest.in ${site}/manifest.webmanifest @ONLY)
    # Debian's Python, which has Debian's brotli and PIL. The target ${target}_site makes the
    # folder.
    add_custom_command(OUTPUT ${site}/sw.js
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/picture
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE_DIR:${target}>/${target}.js
            $<TARGET_FILE_DIR:${target}>/${target}.wasm ${site}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/app/qelvo.ico ${site}/favicon.ico
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/picture ${site}/picture
        COMMAND /usr/bin/python3 ${here}/finish_site.py ${site} ${site}.page/index.html ${here}/sw.js.in
            ${target} ${PROJECT_SOURCE_DIR}/app/qelvo.ico
        DEPENDS ${target} ${site}.page/index.html ${site}/manifest.webmanifest ${here}/sw.js.in
            ${here}/finish_site.py ${PROJECT_SOURCE_DIR}/app/qelvo.ico ${picture_paths}
        VERBATIM)
    add_custom_target(${target}_site ALL DEPENDS ${site}/sw.js)
endfunction()
qelvo_web_site(qelvo ${PROJECT_BINARY_DIR}/site)
# What tools/web names the folder's archive.
file(WRITE ${PROJECT_BINARY_DIR}/web-archive-name "qelvo-${QELVO_VERSION_TEXT}-web")
