#pragma once

#include <QByteArrayView>
#include <QStringView>

// Lines as XML counts them: a CR, an LF and a CR LF each end one, so that a file's
// lines are numbered alike whichever its line ends are.

// Whether the code unit ends a line (a CR LF's CR and LF both do).
[[nodiscard]] constexpr bool isLineEnd(char16_t unit)
{
    return unit == u'\r' || unit == u'\n';
}

// The line, from 1, of the character at text[at] or of the byte at bytes[at].
[[nodiscard]] int lineAt(QStringView text, qsizetype at);
[[nodiscard]] int lineAt(QByteArrayView bytes, qsizetype at);

// Where the line that holds text[at] starts.
[[nodiscard]] qsizetype lineStart(QStringView text, qsizetype at);
