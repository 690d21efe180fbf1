#include "character_limit.h"

#include "character_count.h"
#include "combining_marks.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// Windows' one-line boxes take inserted text up to its first line break; ours also up to
// a refused character. What the box held before has neither, so one stands in the
// inserted text, which ends at the cursor.
void cutAtEnds(QString &text, int &cursor, QStringView refused)
{
    const auto ends = [refused](QChar c) {
        return isLineBreak(c) || refused.contains(c);
    };
    for (auto found = std::find_if(text.cbegin(), text.cend(), ends); found != text.cend();
         found = std::find_if(text.cbegin(), text.cend(), ends)) {
        const qsizetype at = found - text.cbegin();
        const qsizetype end = cursor > at ? cursor : text.size();
        text.remove(at, end - at);
        cursor = std::min(cursor, int(at));
    }
}

struct Span
{
    qsizetype from;
    qsizetype to;
};

// What was inserted: the text between the longest start and end that it shares with
// what the box held before, never ending before the cursor, where typed and pasted
// text ends; a shared part that would end or start inside a pair gives that pair back.
Span insertedSpan(const QString &before, const QString &text, qsizetype cursor)
{
    const qsizetype endRoom = std::min(before.size(), text.size() - cursor);
    const auto tail = std::mismatch(before.crbegin(), before.crbegin() + endRoom, text.crbegin());
    qsizetype to = text.size() - (tail.second - text.crbegin());
    to += insidePair(text, to);
    const qsizetype startRoom = std::min(before.size() - (text.size() - to), to);
    const auto head = std::mismatch(before.cbegin(), before.cbegin() + startRoom, text.cbegin());
    qsizetype from = head.second - text.cbegin();
    from -= insidePair(text, from);
    return {from, to};
}

// Qt's own limit counts UTF-16 units, so it cuts an emoji in half; this one counts
// characters as a person sees them. Only inserted text is cut, from its end, so what
// the box held stays whole even where the inserted text merges with it.
class OneLineLimit : public QValidator
{
public:
    OneLineLimit(QLineEdit *box, int maxLength, QStringView refused)
        : QValidator(box), m_maxLength(maxLength), m_refused(refused.toString()),
          m_before(box->text())
    {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString &text) { m_before = text; });
    }

    State validate(QString &text, int &cursor) const override
    {
        cutAtEnds(text, cursor, m_refused);
        cutMarks(text, cursor);
        if (m_maxLength > 0)
            cutToLimit(text, cursor);
        return Acceptable;
    }

private:
    static bool hasMarksToSpare(QStringView text)
    {
        return excessCombiningMark(text) == text.size();
    }

    // Keeps the inserted text up to cut.
    static void cutInserted(QString &text, int &cursor, Span inserted, qsizetype cut)
    {
        text.remove(cut, inserted.to - cut);
        cursor =
            cursor >= inserted.to ? cursor - int(inserted.to - cut) : std::min(cursor, int(cut));
    }

    // Cuts the inserted text off before the first combining mark that makes a run of
    // them too long, where the run may go on past it into what the box held. Where no
    // insertion makes it (a deletion joined two runs), the box keeps what it held.
    void cutMarks(QString &text, int &cursor) const
    {
        if (hasMarksToSpare(text))
            return;
        const Span inserted = insertedSpan(m_before, text, cursor);
        qsizetype cut =
            std::max(inserted.from, excessCombiningMark(QStringView(text).first(inserted.to)));
        const auto fits = [&] {
            return hasMarksToSpare(text.left(cut) + text.mid(inserted.to));
        };
        while (cut > inserted.from && !fits()) {
            --cut;
            cut -= insidePair(text, cut);
        }
        if (fits()) {
            cutInserted(text, cursor, inserted, cut);
            return;
        }
        text = m_before;
        cursor = int(inserted.from);
    }

    // Cuts the end of the inserted text off, at a character boundary or its start, so
    // that the text fits. Where what the box held no longer fits without it (the finder
    // counts a character differently in a new place, or a deletion split one in two),
    // the box keeps what it held.
    void cutToLimit(QString &text, int &cursor) const
    {
        const QList<qsizetype> boundaries = characterBoundaries(text);
        const qsizetype excess = boundaries.size() - 1 - m_maxLength;
        if (excess <= 0)
            return;
        const Span inserted = insertedSpan(m_before, text, cursor);
        QList<qsizetype> cuts{inserted.from};
        for (qsizetype at : boundaries) {
            if (at > inserted.from && at < inserted.to)
                cuts << at;
        }
        for (qsizetype i = std::max(qsizetype(0), cuts.size() - excess); i >= 0; --i) {
            if (characterCount(text.left(cuts[i]) + text.mid(inserted.to)) <= m_maxLength) {
                cutInserted(text, cursor, inserted, cuts[i]);
                return;
            }
        }
        text = m_before;
        cursor = int(inserted.from);
    }

    int m_maxLength;
    QString m_refused;
    QString m_before; // the box's text, which every change is checked against
};

} // namespace

void limitCharacters(QLineEdit *box, int maxLength, QStringView refused)
{
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new OneLineLimit(box, maxLength, refused));
}
