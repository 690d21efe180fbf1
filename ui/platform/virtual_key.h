#pragma once

class QKeyEvent;

// The Windows virtual-key code of a key event: 13 for both Enter keys, 32 for Space,
// 37 to 40 for the arrows, a letter's capital letter code; 0 for keys without one.
[[nodiscard]] int windowsVirtualKey(const QKeyEvent &event);
