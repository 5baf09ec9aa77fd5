# SPDX-License-Identifier: MIT
# The project's warnings go on its own targets only, never on code built from elsewhere (the
# GoogleTest source of the libc++ build), and never into CMAKE_CXX_FLAGS, which a packager
# sets.
function(tavenor_warnings_on target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(TAVENOR_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Every library and program defined under the source tree, whichever folder defines it.
function(tavenor_warnings_on_own_targets)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${folder} own)
        if(NOT own)
            continue()
        endif()
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
                tavenor_warnings_on(${target})
            endif()
        endforeach()
    endwhile()
endfunction()
