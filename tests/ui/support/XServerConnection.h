#pragma once

namespace test {

// Opens one connection with GLX in use and holds it for the life of the test process.
// Without it the X server resets whenever its last client leaves, refusing connections
// meanwhile, and Mesa unloads its driver whenever the last GLX connection closes, orphaning
// what the driver keeps (LeakSanitizer would report it). Another test process may be leaving
// just now, so the first call waits out a reset. False when no server answers within
// kGuiPatience.
bool holdXServerConnection();

}  // namespace test
