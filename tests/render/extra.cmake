# SPDX-License-Identifier: MIT
# The render tests draw with the desktop host's window and GL backends.
target_link_libraries(test_${area} PRIVATE tavenor_desktop)
