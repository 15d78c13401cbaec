#pragma once

// The program's start-up: keeps to one instance, reads the host's switch and runs the show
// ("/S") or the settings dialog ("/C"); anything else ends the process at once. Never returns.
[[noreturn]] void SaverMain();
