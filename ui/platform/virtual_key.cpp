/*
 * Finds the code in three steps, cheapest first: keys whose Qt and Windows codes agree are
 * returned unchanged, function keys are shifted by a fixed distance, and the rest are looked up in
 * a table.
 */
#include "virtual_key.h"

#include <QKeyEvent>

#include <array>
#include <utility>

int windowsVirtualKey(const QKeyEvent &event)
{
    const int key = event.key();
    // Qt uses the ASCII codes for digits, capital letters and Space, as Windows does.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
        key == Qt::Key_Space)
        return key;
    // Both runs are consecutive, so F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    // Qt reports Shift+Tab as Backtab, so that shares Tab's code.
    static constexpr std::array<std::pair<int, int>, 20> named{{
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},    {Qt::Key_Backtab, 0x09},
        {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},  {Qt::Key_Shift, 0x10},
        {Qt::Key_Control, 0x11},   {Qt::Key_Alt, 0x12},    {Qt::Key_Pause, 0x13},
        {Qt::Key_CapsLock, 0x14},  {Qt::Key_Escape, 0x1B}, {Qt::Key_PageUp, 0x21},
        {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},    {Qt::Key_Home, 0x24},
        {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},     {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28},      {Qt::Key_Delete, 0x2E},
    }};
    for (const auto &[qtKey, virtualKey] : named) {
        if (qtKey == key)
            return virtualKey;
    }
    return 0;
}
