# SPDX-License-Identifier: MIT
# tavenor_sources(OUT dir... [EXCLUDE regex]): the .cpp files under the given folders.
function(tavenor_sources out)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    set(files)
    foreach(dir ${ARG_UNPARSED_ARGUMENTS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    if(ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# tavenor_expose(target folder): `#include "folder/..."` resolves for the target and for what
# links it, and no other folder of the tree does. Each folder gets its own include root in
# the build tree holding one link to it, so the source root is never an include path.
function(tavenor_expose target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tavenor_game_folder(folder USES target...): one game folder as its own library, seeing only
# the libraries it is given (the table in tests/layering says which those are).
function(tavenor_game_folder folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    tavenor_sources(sources ${folder})
    add_library(tavenor_${folder} STATIC ${sources})
    tavenor_expose(tavenor_${folder} ${folder})
    target_link_libraries(tavenor_${folder} PUBLIC ${ARG_USES})
endfunction()
