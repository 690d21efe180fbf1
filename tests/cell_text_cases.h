#pragma once

// What painting writes into a field, for a field type, the unit list's text and the
// unit count's text: one table for the cell text itself and for painting in the window.

#include <QString>
#include <QTest>

// Adds the columns type, unit, count and expected (the cell text) and a row per case.
inline void addPaintedCellTextRows()
{
    using namespace Qt::StringLiterals;
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("count 0") << 0 << u"Beruška"_s << u"0"_s << u"0;;"_s;
    QTest::newRow("no count") << 0 << u"Beruška"_s << u""_s << u"0;;"_s;
    QTest::newRow("count 5") << 0 << u"Beruška"_s << u"5"_s << u"0;Beruška;5"_s;
    QTest::newRow("negative") << 0 << u"Beruška"_s << u"-3"_s << u"0;;"_s;
    QTest::newRow("letters") << 0 << u"Beruška"_s << u"abc"_s << u"0;;"_s;
    QTest::newRow("count as typed") << 0 << u"Beruška"_s << u"3abc"_s << u"0;Beruška;3abc"_s;
    QTest::newRow("blank kept") << 0 << u"Beruška"_s << u" 5"_s << u"0;Beruška; 5"_s;
    QTest::newRow("inner blank kept") << 0 << u"Beruška"_s << u"1 2"_s << u"0;Beruška;1 2"_s;
    QTest::newRow("half") << 0 << u"Beruška"_s << u"0.5"_s << u"0;Beruška;0.5"_s;
    QTest::newRow("comma") << 0 << u"Beruška"_s << u"1,5"_s << u"0;Beruška;1,5"_s;
    QTest::newRow("comma zero") << 0 << u"Beruška"_s << u"0,5"_s << u"0;;"_s;
    QTest::newRow("hex") << 0 << u"Beruška"_s << u"&H1F"_s << u"0;Beruška;&H1F"_s;
    QTest::newRow("infinite") << 0 << u"Beruška"_s << u"9E999"_s << u"0;Beruška;9E999"_s;
    QTest::newRow("no unit name") << 1 << u""_s << u"5"_s << u"1;;5"_s;
    QTest::newRow("units in a swamp") << 1 << u"Komár"_s << u"5"_s << u"1;Komár;5"_s;
    QTest::newRow("impassable") << 3 << u"Komár"_s << u"5"_s << u"3;;"_s;
    QTest::newRow("leading zero") << 2 << u"Šváb"_s << u"03"_s << u"2;Šváb;03"_s;
    QTest::newRow("typed unit") << 2 << u"Mravenec"_s << u"1"_s << u"2;Mravenec;1"_s;
    QTest::newRow("typed unit keeps its blanks")
        << 0 << u" Mravenec "_s << u"2"_s << u"0; Mravenec ;2"_s;
}
