#include "combining_marks.h"

#include <QChar>
#include <QList>
#include <QString>

namespace {

struct Marks
{
    int leading = 0;  // combining marks before its first starter
    int trailing = 0; // after its last starter
    bool all = false; // no starter at all
};

// The combining marks of the code point's compatibility decomposition, which counts
// alike in every normalization form: composing the text (as the writer does) never makes
// a run longer, nor does decomposing a mark such as U+0344 into two.
Marks marksOf(char32_t c)
{
    if (QChar::decompositionTag(c) == QChar::NoDecomposition) {
        const bool mark = QChar::combiningClass(c) != 0;
        return {.leading = mark ? 1 : 0, .all = mark};
    }
    const QList<uint> points =
        QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4();
    Marks marks;
    while (marks.leading < points.size() && QChar::combiningClass(points[marks.leading]) != 0)
        ++marks.leading;
    marks.all = marks.leading == points.size();
    while (!marks.all && QChar::combiningClass(points[points.size() - 1 - marks.trailing]) != 0)
        ++marks.trailing;
    return marks;
}

} // namespace

qsizetype excessCombiningMark(QStringView text)
{
    int run = 0;
    for (qsizetype at = 0; at < text.size();) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        const Marks marks = marksOf(c);
        if (run + marks.leading > maxCombiningMarks)
            return at;
        run = marks.all ? run + marks.leading : marks.trailing;
        at += pair ? 2 : 1;
    }
    return text.size();
}
