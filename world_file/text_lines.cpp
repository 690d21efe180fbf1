/*
 * Numbers lines by counting the line ends before a position, with one template for UTF-16 text and
 * raw bytes.
 */
#include "text_lines.h"

namespace {

char16_t unitOf(QChar c)
{
    return c.unicode();
}

char16_t unitOf(char byte)
{
    // Without uchar, a signed char 0x80 would widen to 0xFF80.
    return uchar(byte);
}

// The LF of a CR LF ends no further line.
template<typename View> int lineEndsBefore(View text, qsizetype at)
{
    int ends = 0;
    for (qsizetype i = 0; i < at; ++i) {
        const char16_t unit = unitOf(text[i]);
        if (unit == u'\r' || (unit == u'\n' && (i == 0 || unitOf(text[i - 1]) != u'\r')))
            ++ends;
    }
    return ends;
}

} // namespace

int lineAt(QStringView text, qsizetype at)
{
    return lineEndsBefore(text, at) + 1;
}

int lineAt(QByteArrayView bytes, qsizetype at)
{
    return lineEndsBefore(bytes, at) + 1;
}

qsizetype lineStart(QStringView text, qsizetype at)
{
    while (at > 0 && !isLineEnd(text[at - 1].unicode()))
        --at;
    return at;
}
