# SPDX-License-Identifier: MIT
# Tests of the packaging scripts, which need git and a shell only.
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE)
    add_test(NAME Packaging.MaintainerAlwaysHasAnAddress
        COMMAND ${PROJECT_SOURCE_DIR}/tests/package/maintainer_test.sh ${PROJECT_SOURCE_DIR})
    set_tests_properties(Packaging.MaintainerAlwaysHasAnAddress PROPERTIES LABELS packaging)
endif()
