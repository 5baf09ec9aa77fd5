# SPDX-License-Identifier: MIT
# The --help text and the man page come from one file, hosts/headless/help.txt.
set(help_text ${PROJECT_SOURCE_DIR}/hosts/headless/help.txt)
set(help_cpp ${PROJECT_BINARY_DIR}/generated/HelpText.cpp)
add_custom_command(OUTPUT ${help_cpp}
    COMMAND ${CMAKE_COMMAND} -DIN=${help_text} -DOUT=${help_cpp} -DNAME=kHelpText
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${help_text} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    COMMENT "Embedding the --help text")
target_sources(tavenor_host_core PRIVATE ${help_cpp})

find_program(AWK_EXECUTABLE NAMES awk mawk gawk REQUIRED)
set(TAVENOR_MAN_PAGE ${PROJECT_BINARY_DIR}/tavenor.6)
# The date of the last commit when SOURCE_DATE_EPOCH is set (scripts/package), so two builds
# of one commit write the same page.
string(TIMESTAMP TAVENOR_MAN_DATE "%Y-%m-%d" UTC)
add_custom_command(OUTPUT ${TAVENOR_MAN_PAGE}
    COMMAND ${AWK_EXECUTABLE} -v version=${PROJECT_VERSION} -v "summary=${PROJECT_DESCRIPTION}"
            -v date=${TAVENOR_MAN_DATE}
            -f ${PROJECT_SOURCE_DIR}/cmake/help-to-man.awk ${help_text} > ${TAVENOR_MAN_PAGE}
    DEPENDS ${help_text} ${PROJECT_SOURCE_DIR}/cmake/help-to-man.awk
    COMMENT "Writing the man page from the --help text"
    VERBATIM)
add_custom_target(tavenor_man ALL DEPENDS ${TAVENOR_MAN_PAGE})

# The page's lint and width, where both formatters are installed (scripts/setup installs them).
find_program(MANDOC_EXECUTABLE mandoc)
find_program(GROFF_EXECUTABLE groff)
if(TAVENOR_TESTS AND MANDOC_EXECUTABLE AND GROFF_EXECUTABLE)
    add_test(NAME ManPage.LintsCleanAndFitsEightyColumns
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-man ${TAVENOR_MAN_PAGE})
    set_tests_properties(ManPage.LintsCleanAndFitsEightyColumns PROPERTIES LABELS man)
endif()
