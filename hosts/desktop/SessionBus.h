// SPDX-License-Identifier: MIT
#pragma once

namespace desktop {

// SDL connects to the D-Bus session bus at its start (for the screen saver and input
// methods). Where no bus runs, the bus library would start one through `dbus-launch
// --autolaunch`, searched for across PATH, for a bus no screen saver or input method is on.
// Where neither DBUS_SESSION_BUS_ADDRESS nor the user's bus socket ($XDG_RUNTIME_DIR/bus)
// says there is a bus, this sets the address to "disabled:", which fails at once. Call it
// before SDL_Init. True when it set the address.
bool skipSessionBusLaunch();

}  // namespace desktop
