#include "character_limit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

// Qt's own limit counts UTF-16 units, so it cuts an emoji in half; this one counts
// grapheme clusters. Typed and pasted text ends at the cursor, so the excess is cut
// from just before it (from the end when the cursor stands closer to the start).
class CharacterLimit : public QValidator
{
public:
    CharacterLimit(int maxLength, QObject *parent) : QValidator(parent), m_maxLength(maxLength) {}

    State validate(QString &text, int &cursor) const override
    {
        QList<qsizetype> boundaries; // of every character, the text's end included
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
            boundaries << at;
        const qsizetype excess = boundaries.size() - 1 - m_maxLength;
        if (excess <= 0)
            return Acceptable;
        const qsizetype atCursor = boundaries.indexOf(cursor);
        const qsizetype cutTo = atCursor >= excess ? atCursor : boundaries.size() - 1;
        const qsizetype cutFrom = boundaries[cutTo - excess];
        text.remove(cutFrom, boundaries[cutTo] - cutFrom);
        cursor = std::min(cursor, int(cutFrom));
        return Acceptable;
    }

private:
    int m_maxLength;
};

} // namespace

void limitCharacters(QLineEdit *box, int maxLength)
{
    box->setMaxLength(std::numeric_limits<int>::max());
    if (maxLength > 0)
        box->setValidator(new CharacterLimit(maxLength, box));
}
