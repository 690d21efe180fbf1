#pragma once

#include <QString>

// Shows the usage or the version as a program does: on standard output, or on Windows,
// where a windowed program has no console, in a message box that is waited for. Needs
// no application object and no display.
void showReply(const QString &text);
