# A test double of the NDK, for scripts/test-apk: the one file by which scripts/build-apk
# knows an NDK folder, so that its dry run prints the NDK build's commands on a machine
# without an NDK. It builds nothing and stops any build that is pointed at it.
message(FATAL_ERROR "scripts/android-stubs/fake-ndk is a test double, not an NDK")
