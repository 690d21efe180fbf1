#pragma once

class QKeyEvent;

// True when a key release only repeats a key that is still held down. The window
// system's word is asked where it can be; elsewhere the event's own mark is taken.
[[nodiscard]] bool isHeldKeyRepeat(const QKeyEvent &release);
