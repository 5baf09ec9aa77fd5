# SPDX-License-Identifier: MIT
# cmake -DIN=icon.png -DOUT=file.cpp -P EmbedIcon.cmake
# Writes a C++ source defining desktop::kWindowIcon with the icon file's bytes, so that the
# window carries the icon wherever the game is installed or run from.
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
    bytes "${bytes}")
file(SIZE "${IN}" size)
file(WRITE "${OUT}.tmp"
    "// Written by the build from ${IN}; edit that file instead.\n"
    "#include \"hosts/desktop/WindowIcon.h\"\n\n"
    "namespace desktop {\n"
    "const unsigned char kWindowIcon[] = {\n${bytes}\n};\n"
    "const std::size_t kWindowIconSize = ${size};\n"
    "}  // namespace desktop\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
