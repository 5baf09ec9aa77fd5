# The --help text and the man page come from one file, hosts/headless/help.txt.
set(help_text ${PROJECT_SOURCE_DIR}/hosts/headless/help.txt)
set(help_cpp ${PROJECT_BINARY_DIR}/generated/HelpText.cpp)
add_custom_command(OUTPUT ${help_cpp}
    COMMAND ${CMAKE_COMMAND} -DIN=${help_text} -DOUT=${help_cpp} -DNAME=kHelpText
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${help_text} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    COMMENT "Embedding the --help text")
target_sources(tavenor_headless PRIVATE ${help_cpp})

find_program(AWK_EXECUTABLE NAMES awk mawk gawk REQUIRED)
set(TAVENOR_MAN_PAGE ${PROJECT_BINARY_DIR}/tavenor.6)
add_custom_command(OUTPUT ${TAVENOR_MAN_PAGE}
    COMMAND ${AWK_EXECUTABLE} -v version=${PROJECT_VERSION} -v "summary=${PROJECT_DESCRIPTION}"
            -f ${PROJECT_SOURCE_DIR}/cmake/help-to-man.awk ${help_text} > ${TAVENOR_MAN_PAGE}
    DEPENDS ${help_text} ${PROJECT_SOURCE_DIR}/cmake/help-to-man.awk
    COMMENT "Writing the man page from the --help text"
    VERBATIM)
add_custom_target(tavenor_man ALL DEPENDS ${TAVENOR_MAN_PAGE})
