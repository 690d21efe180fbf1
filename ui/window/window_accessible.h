#pragma once

// Makes Form1 a window to screen readers, as a dialog-like top-level widget is not by
// itself. Safe to call more than once.
void installWindowAccessible();
