#include "reply.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#endif

void showReply(const QString &text)
{
#ifdef Q_OS_WIN
    // The system's own box: its text is there before Qt's window system is.
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()), L"Orvanta",
                MB_OK | MB_ICONINFORMATION);
#else
    std::fputs(text.toLocal8Bit().constData(), stdout);
#endif
}
