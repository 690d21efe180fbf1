#include "environment_number.h"
#include "form_window.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Where each character as a person sees it starts, the end included. A surrogate pair
// is one character whatever the toolkit's boundary finder says inside it.
QList<qsizetype> characterStarts(const QString &text)
{
    QList<qsizetype> starts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) {
        if (at == text.size() || !text[at].isLowSurrogate() || at == 0 ||
            !text[at - 1].isHighSurrogate())
            starts << at;
    }
    return starts;
}

qsizetype characterCount(const QString &text)
{
    return characterStarts(text).size() - 1;
}

// Whether more than 30 combining marks follow one another, which no box takes.
bool hasTooManyMarks(const QString &text)
{
    int run = 0;
    for (const char32_t c : text.toUcs4()) {
        run = QChar::combiningClass(c) == 0 ? 0 : run + 1;
        if (run > 30)
            return true;
    }
    return false;
}

bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// Random text, mostly of code points that join their neighbours into one character
// (accents, Indic letters and signs, Hangul syllables and jamo, emoji with joiners,
// skin tones, variation selectors and tags, flags), some from anywhere in Unicode. No
// line breaks: a box ends inserted text at the first one, which is tested elsewhere.
class RandomText
{
public:
    explicit RandomText(quint32 seed) : m_random(seed) {}

    QString text(int maxCodePoints)
    {
        QString text;
        for (int n = int(m_random.bounded(maxCodePoints + 1)); n > 0; --n) {
            const char32_t c = codePoint();
            text += QString::fromUcs4(&c, 1);
        }
        return text;
    }

    int below(qsizetype n) { return int(m_random.bounded(int(n))); }

private:
    char32_t codePoint()
    {
        static constexpr std::array<std::pair<char32_t, char32_t>, 14> ranges{{
            {0x20, 0x7e},
            {0xc0, 0x17f},
            {0x300, 0x36f},
            {0x900, 0x97f},
            {0xa00, 0xa7f},
            {0x1100, 0x11ff},
            {0xac00, 0xd7a3},
            {0x200c, 0x200d},
            {0xfe00, 0xfe0f},
            {0x1f1e6, 0x1f1ff},
            {0x1f300, 0x1faff},
            {0x1f3fb, 0x1f3ff},
            {0xe0020, 0xe007f},
            {0x0, 0x10ffff},
        }};
        for (;;) {
            const auto [first, last] = ranges[m_random.bounded(int(ranges.size()))];
            const char32_t c = first + m_random.bounded(quint32(last - first + 1));
            const bool lineBreak =
                c == u'\n' || c == u'\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
            if (!QChar::isSurrogate(c) && !lineBreak)
                return c;
        }
    }

    QRandomGenerator m_random;
};

enum class Edit
{
    Type,
    Paste,
    SetText
};

// One random edit: a key typed at a character boundary, a text pasted over a selection
// from one boundary to another, or the whole text set as opening a world sets it.
struct RandomEdit
{
    Edit kind;
    qsizetype from = 0; // of what the box held, replaced by the insertion
    qsizetype to = 0;
    QString inserted;
};

RandomEdit randomEdit(RandomText &random, const QString &held)
{
    const QList<qsizetype> starts = characterStarts(held);
    const qsizetype a = starts[random.below(starts.size())];
    const qsizetype b = starts[random.below(starts.size())];
    switch (random.below(3)) {
    case 0:
        return {.kind = Edit::Type, .from = a, .to = a, .inserted = random.text(2)};
    case 1:
        return {.kind = Edit::Paste,
                .from = std::min(a, b),
                .to = std::max(a, b),
                .inserted = random.text(12)};
    }
    return {.kind = Edit::SetText, .to = held.size(), .inserted = random.text(30)};
}

void apply(QLineEdit &box, const RandomEdit &edit)
{
    switch (edit.kind) {
    case Edit::Type:
        box.setCursorPosition(int(edit.from));
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, edit.inserted, {});
        return;
    case Edit::Paste:
        box.setSelection(int(edit.from), int(edit.to - edit.from));
        QGuiApplication::clipboard()->setText(edit.inserted);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        return;
    case Edit::SetText:
        box.setText(edit.inserted);
        return;
    }
}

// Empty when the box's text after the edit keeps the promises of its limit.
QString brokenPromise(const QString &held, const RandomEdit &edit, const QString &shown, int limit)
{
    if (hasLoneSurrogate(shown))
        return u"a lone surrogate"_s;
    if (characterCount(shown) > limit)
        return u"over the limit"_s;
    if (hasTooManyMarks(shown))
        return u"more than 30 combining marks in a row"_s;
    const QString before = held.left(edit.from);
    const QString after = held.mid(edit.to);
    // A typed key that the box does not take as text changes nothing, and an edit is
    // refused where what the box held would no longer fit even without the insertion.
    if (shown == held && (edit.kind == Edit::Type || characterCount(before + after) > limit ||
                          hasTooManyMarks(before + after)))
        return {};
    if (!shown.startsWith(before) || !shown.endsWith(after) ||
        shown.size() < before.size() + after.size())
        return u"text outside the insertion changed"_s;
    const QString kept = shown.mid(before.size(), shown.size() - before.size() - after.size());
    if (edit.inserted.left(kept.size()) != kept)
        return u"what was kept of the insertion is not its start"_s;
    const QString whole = before + edit.inserted + after;
    if (characterCount(whole) <= limit && !hasTooManyMarks(whole) && shown != whole)
        return u"cut although everything fits"_s;
    return {};
}

// The edit as the box takes it: its insertion up to the first refused character.
RandomEdit upToRefused(RandomEdit edit, const QString &refused)
{
    const auto end = std::find_if(edit.inserted.cbegin(), edit.inserted.cend(),
                                  [&](QChar c) { return refused.contains(c); });
    edit.inserted.truncate(end - edit.inserted.cbegin());
    return edit;
}

QString codes(const QString &text)
{
    QStringList units;
    for (QChar c : text)
        units << u"%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    return units.join(u' ');
}

} // namespace

class TestCharacterLimit : public QObject
{
    Q_OBJECT

private slots:
    void pastedTextIsCutAloneAndWhole_data();
    void pastedTextIsCutAloneAndWhole();
    void editsMakingTooManyMarksInARowAreRefused_data();
    void editsMakingTooManyMarksInARowAreRefused();
    void randomEditsKeepTheLimitsPromises_data();
    void randomEditsKeepTheLimitsPromises();
};

void TestCharacterLimit::pastedTextIsCutAloneAndWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("rights"); // Right presses after Home: where the paste goes
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("merging with the vowel sign after it")
        << u"txtMin"_s << u"\u093Exy"_s << 0 << u"कक"_s << u"\u0915\u093Exy"_s;
    QTest::newRow("between two letters") << u"txtMax"_s << u"ab"_s << 1 << u"xyz"_s << u"axb"_s;
    QTest::newRow("before an emoji") << u"txtLimit"_s << u"😀"_s << 0 << u"कक"_s << u"क😀"_s;
    QTest::newRow("emoji after a Devanagari letter")
        << u"txtLimit"_s << u""_s << 0 << u"क😀😀"_s << u"क😀"_s;
    QTest::newRow("emoji after a Gurmukhi letter")
        << u"txtLimit"_s << u""_s << 0 << u"\u0A26😀x"_s << u"\u0A26😀"_s;
    QTest::newRow("a line break into the middle")
        << u"txtName"_s << u"svet"_s << 2 << u"a\nb"_s << u"svaet"_s;
    // Thirty combining marks in a row at most, in a box of any limit.
    const QString marks = u"\u0301"_s.repeated(40);
    QTest::newRow("a letter and 40 combining marks")
        << u"txtName"_s << u""_s << 0 << u"a"_s + marks << u"a"_s + marks.first(30);
    QTest::newRow("combining marks beyond the first plane")
        << u"txtAutor"_s << u""_s << 0 << u"a"_s + u"𝅥"_s.repeated(31)
        << u"a"_s + u"𝅥"_s.repeated(30);
    QTest::newRow("marks of two marks each, decomposed")
        << u"txtPopis"_s << u""_s << 0 << u"a"_s + u"\u0344"_s.repeated(16)
        << u"a"_s + u"\u0344"_s.repeated(15);
    QTest::newRow("combining marks after 20 the box holds")
        << u"txtPopis"_s << u"a"_s + marks.first(20) << 1 << marks.first(20)
        << u"a"_s + marks.first(30);
    QTest::newRow("a letter and marks before 20 marks the box holds")
        << u"txtPopis"_s << marks.first(20) << 0 << u"b"_s + marks.first(15)
        << u"b"_s + marks.first(30);
    QTest::newRow("a second letter of 30 combining marks")
        << u"txtPopis"_s << u"a"_s + marks.first(30) << 1 << u"b"_s + marks.first(30)
        << u"a"_s + marks.first(30) + u"b"_s + marks.first(30);
}

void TestCharacterLimit::pastedTextIsCutAloneAndWhole()
{
    QFETCH(QString, control);
    QFETCH(QString, held);
    QFETCH(int, rights);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    FormWindow w;
    QVERIFY(w.exposed());
    w.typeInto(control, held);
    gui::pressAndRelease(Qt::Key_Home);
    for (int i = 0; i < rights; ++i)
        gui::pressAndRelease(Qt::Key_Right);
    QGuiApplication::clipboard()->setText(pasted);
    gui::pressAndRelease(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(codes(w.box(control).text()), codes(shown));
}

void TestCharacterLimit::editsMakingTooManyMarksInARowAreRefused_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed"); // none: Backspace

    const QString marks = u"\u0301"_s.repeated(30);
    QTest::newRow("a 31st mark typed") << u"a"_s + marks << 31 << u"\u0301"_s;
    QTest::newRow("a letter between two runs taken back")
        << u"a"_s + marks.first(20) + u"b"_s + marks.first(20) << 22 << QString();
}

void TestCharacterLimit::editsMakingTooManyMarksInARowAreRefused()
{
    QFETCH(QString, held);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    FormWindow w;
    QVERIFY(w.exposed());
    QLineEdit &box = w.box(u"txtPopis"_s);
    box.setText(held);
    gui::click(box);
    box.setCursorPosition(cursor);
    if (typed.isEmpty())
        gui::pressAndRelease(Qt::Key_Backspace);
    else
        gui::typeText(typed);
    QCOMPARE(codes(box.text()), codes(held));
}

void TestCharacterLimit::randomEditsKeepTheLimitsPromises_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("refused"); // inserted text ends before the first of them
    QTest::addColumn<quint32>("seed");

    QTest::newRow("txtSpeed") << u"txtSpeed"_s << 1 << u""_s << 1u;
    QTest::newRow("txtLimit") << u"txtLimit"_s << 2 << u""_s << 2u;
    QTest::newRow("txtMin") << u"txtMin"_s << 3 << u""_s << 3u;
    QTest::newRow("txtUnitCount") << u"txtUnitCount"_s << 5 << u";"_s << 5u;
    QTest::newRow("txtName") << u"txtName"_s << 20 << u""_s << 20u;
}

// Random typing, pasting and setting of random Unicode, from a fixed seed so that a
// failure comes back the same: the box never holds half a surrogate pair, never more
// than its limit, and keeps what it held outside the insertion.
void TestCharacterLimit::randomEditsKeepTheLimitsPromises()
{
    QFETCH(QString, control);
    QFETCH(int, limit);
    QFETCH(QString, refused);
    QFETCH(quint32, seed);
    FormWindow w;
    QVERIFY(w.exposed());
    QLineEdit &box = w.box(control);
    gui::click(box);
    RandomText random(seed);
    const int edits = envOr("ORVANTA_RANDOM_EDITS", RANDOM_EDITS);
    for (int i = 0; i < edits; ++i) {
        const QString held = box.text();
        const RandomEdit edit = randomEdit(random, held);
        apply(box, edit);
        const QString broken = brokenPromise(held, upToRefused(edit, refused), box.text(), limit);
        if (!broken.isEmpty()) {
            QFAIL(
                qPrintable(u"edit %1 (%2 at %3-%4 of %5 with %6) gives %7: %8"_s.arg(i)
                               .arg(int(edit.kind))
                               .arg(edit.from)
                               .arg(edit.to)
                               .arg(codes(held), codes(edit.inserted), codes(box.text()), broken)));
        }
    }
}

QTEST_MAIN(TestCharacterLimit)
#include "test_character_limit.moc"
