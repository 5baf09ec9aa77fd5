# SPDX-License-Identifier: MIT
# The Android host's portable part, on Mesa's EGL; the desktop's SDL pieces serve as the
# yardstick (its decoder, its text, its reference frames and their comparison).
if(TARGET tavenor_android_core AND TARGET tavenor_desktop)
    target_link_libraries(test_${area} PRIVATE tavenor_android_core tavenor_desktop)
    target_sources(test_${area} PRIVATE
        ${CMAKE_CURRENT_SOURCE_DIR}/render/GLTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/render/Fixtures.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/render/LeakSuppressions.cpp)
else()
    message(STATUS "test_android: needs the Android host's portable part and the desktop host")
endif()
