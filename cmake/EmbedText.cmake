# SPDX-License-Identifier: MIT
# cmake -DIN=file -DOUT=file.cpp -DNAME=symbol -P EmbedText.cmake
# Writes a C++ source defining `const char host::NAME[]` with the file's text.
file(READ "${IN}" text)
string(FIND "${text}" ")tavenor_text\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${IN} holds the raw string's end marker")
endif()
file(WRITE "${OUT}.tmp"
    "// Written by the build from ${IN}; edit that file instead.\n"
    "namespace host {\nextern const char ${NAME}[];\n"
    "const char ${NAME}[] = R\"tavenor_text(${text})tavenor_text\";\n}  // namespace host\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
