/*
 * Checks both directions of the cell text "type;unit;count": joining the three values into it and
 * splitting it into parts again. Both tests are table-driven and need no window, so they run
 * without a GUI application.
 */
#include "cell_text.h"
#include "cell_text_cases.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCellText : public QObject
{
    Q_OBJECT

private slots:
    void painted_data();
    void painted();
    void split_data();
    void split();
};

void TestCellText::painted_data()
{
    // Must come first: it has to set up the columns that painted() fetches, since a row can only
    // be filled once its columns exist.
    addPaintedCellTextRows();
    // The window's boxes refuse ";"; the cell text itself escapes nothing.
    QTest::newRow("semicolon in count") << 0 << u"Beruška"_s << u"5;1"_s << u"0;Beruška;5;1"_s;
    QTest::newRow("semicolon in unit") << 2 << u"Mravenec;x"_s << u"1"_s << u"2;Mravenec;x;1"_s;
}

void TestCellText::painted()
{
    QFETCH(int, type);
    QFETCH(QString, unit);
    QFETCH(QString, count);
    QFETCH(QString, expected);
    QCOMPARE(paintedCellText(type, unit, count), expected);
}

void TestCellText::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("count");

    QTest::newRow("empty") << u""_s << u""_s << u""_s << u""_s;
    QTest::newRow("type only") << u"2;;"_s << u"2"_s << u""_s << u""_s;
    QTest::newRow("full") << u"0;Komár;12"_s << u"0"_s << u"Komár"_s << u"12"_s;
    QTest::newRow("count without unit") << u"1;;5"_s << u"1"_s << u""_s << u"5"_s;
    // Splitting does not undo every joining: a count of "5;1" is painted as this text, but comes
    // back as "5".
    QTest::newRow("fourth part dropped") << u"0;Beruška;5;1"_s << u"0"_s << u"Beruška"_s << u"5"_s;
    QTest::newRow("one separator") << u"1;x"_s << u"1"_s << u"x"_s << u""_s;
    QTest::newRow("no separator") << u"7"_s << u"7"_s << u""_s << u""_s;
    // Missing and surplus parts are no error; a part without text is an empty string.
    QTest::newRow("separators only") << u";;;;"_s << u""_s << u""_s << u""_s;
}

void TestCellText::split()
{
    QFETCH(QString, text);
    const CellParts parts = splitCellText(text);
    // QTEST compares with the current row's column of that name, so the expected values need no
    // QFETCH.
    QTEST(parts.type, "type");
    QTEST(parts.unit, "unit");
    QTEST(parts.count, "count");
}

QTEST_GUILESS_MAIN(TestCellText)
#include "test_cell_text.moc"
