#include "combining_marks.h"

#include <QChar>

qsizetype excessCombiningMark(QStringView text)
{
    int run = 0;
    for (qsizetype at = 0; at < text.size();) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        run = QChar::combiningClass(c) == 0 ? 0 : run + 1;
        if (run > maxCombiningMarks)
            return at;
        at += pair ? 2 : 1;
    }
    return text.size();
}
