# SPDX-License-Identifier: MIT
# The render tests draw with the desktop host's window and GL backends.
target_link_libraries(test_${area} PRIVATE tavenor_desktop)
# The window tests start the game as a process of its own.
target_sources(test_${area} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/GameProcess.cpp)
