# SPDX-License-Identifier: MIT
# A test double of the NDK, for scripts/test-apk: the one file by which scripts/build-apk
# knows an NDK folder. Of what the NDK's toolchain file sets, it gives only what the game's
# CMake files read, that the target is Android; the compilers stay the host's. The project
# configures with it, so that its link lines can be read, but nothing built with it is for
# Android: the library does not link (the host has no libandroid), and build-apk --ndk
# pointed at this folder stops at its first compiler, which is not here.
set(ANDROID TRUE)
