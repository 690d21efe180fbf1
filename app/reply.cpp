#include "reply.h"

#include "command_line.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#endif

namespace {

void show(const QString &text)
{
#ifdef Q_OS_WIN
    // The system's own box, which is there before Qt's window system is; a box needs no
    // last line break.
    const QString shown = text.trimmed();
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(shown.utf16()), L"Orvanta",
                MB_OK | MB_ICONINFORMATION);
#else
    std::fputs(text.toLocal8Bit().constData(), stdout);
#endif
}

} // namespace

bool replied(const CommandLine &commandLine)
{
    if (commandLine.request == CommandLine::Request::Edit)
        return false;
    show(commandLineReplyText(commandLine));
    return true;
}
