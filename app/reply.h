#pragma once

struct CommandLine;

// Shows the usage or the version when the command line asks for one, as a program
// does: on standard output, or on Windows, where a windowed program has no console, in
// a message box that is waited for; the program then ends. Needs no application object
// and no display. False, showing nothing, for the window.
[[nodiscard]] bool replied(const CommandLine &commandLine);
