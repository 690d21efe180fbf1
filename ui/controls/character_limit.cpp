#include "character_limit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// Windows' one-line boxes take inserted text up to its first line break. What the box
// held before has none, so a break stands in the inserted text, which ends at the cursor.
void cutAtLineBreaks(QString &text, int &cursor)
{
    for (auto found = std::find_if(text.cbegin(), text.cend(), isLineBreak); found != text.cend();
         found = std::find_if(text.cbegin(), text.cend(), isLineBreak)) {
        const qsizetype at = found - text.cbegin();
        const qsizetype end = cursor > at ? cursor : text.size();
        text.remove(at, end - at);
        cursor = std::min(cursor, int(at));
    }
}

// Qt's own limit counts UTF-16 units, so it cuts an emoji in half; this one counts
// grapheme clusters. Typed and pasted text ends at the cursor, so the excess is cut
// from just before it (from the end when the cursor stands closer to the start).
class OneLineLimit : public QValidator
{
public:
    OneLineLimit(int maxLength, QObject *parent) : QValidator(parent), m_maxLength(maxLength) {}

    State validate(QString &text, int &cursor) const override
    {
        cutAtLineBreaks(text, cursor);
        if (m_maxLength > 0)
            cutToLimit(text, cursor);
        return Acceptable;
    }

private:
    void cutToLimit(QString &text, int &cursor) const
    {
        QList<qsizetype> boundaries; // of every character, the text's end included
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
            boundaries << at;
        const qsizetype excess = boundaries.size() - 1 - m_maxLength;
        if (excess <= 0)
            return;
        const qsizetype atCursor = boundaries.indexOf(cursor);
        const qsizetype cutTo = atCursor >= excess ? atCursor : boundaries.size() - 1;
        const qsizetype cutFrom = boundaries[cutTo - excess];
        text.remove(cutFrom, boundaries[cutTo] - cutFrom);
        cursor = std::min(cursor, int(cutFrom));
    }

    int m_maxLength;
};

} // namespace

void limitCharacters(QLineEdit *box, int maxLength)
{
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new OneLineLimit(maxLength, box));
}
