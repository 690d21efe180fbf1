/*
 * Drives the form window with keys, clicks and typed text, and reads back its status line, which
 * gives the map's current field as row×column, two spaces and the field's text. Each test builds
 * its own FormWindow and checks that it is exposed before sending input, so no painted field or
 * chosen type passes from one test to the next.
 */
#include "form_window.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The keys name no target widget, so the map must hold the focus when this is called.
void press(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        gui::pressAndRelease(key);
}

} // namespace

class TestCellStatus : public QObject
{
    Q_OBJECT

private slots:
    void movingShowsRowAndColumn();
    void largestMapShowsTwoDigits();
    void paintingShowsTheNewText();
    void doubleClickShowsTheClearedField();
    void cellTextIsShownAsTyped();
    void shrinkingTheMapShowsWhereTheCurrentFieldWent_data();
    void shrinkingTheMapShowsWhereTheCurrentFieldWent();
};

void TestCellStatus::movingShowsRowAndColumn()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QCOMPARE(w.status(), u"Informace o políčku: "_s);
    press(Qt::Key_Down, 4);
    press(Qt::Key_Right, 7);
    // Row first, then column. An empty field leaves nothing after the two spaces.
    QCOMPARE(w.status(), u"4×7  "_s);
    press(Qt::Key_Up, 4);
    press(Qt::Key_Left, 7);
    QCOMPARE(w.status(), u"0×0  "_s);
}

void TestCellStatus::largestMapShowsTwoDigits()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.choose(u"cmbSirka"_s, u"15"_s);
    w.choose(u"cmbVyska"_s, u"15"_s);
    // Choosing from the lists takes the focus off the map; without this step the arrow keys would
    // not move the current field.
    QVERIFY(gui::tabTo(w.plac()));
    // More presses than the 14 steps to the last row, so this also checks that the current field
    // stops at the edge.
    press(Qt::Key_Down, 20);
    press(Qt::Key_Right, 20);
    QCOMPARE(w.status(), u"14×14  "_s);
    gui::clickCell(w.plac(), 14, 14);
    QCOMPARE(w.status(), u"14×14  0;;"_s);
}

void TestCellStatus::paintingShowsTheNewText()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(2);
    gui::clickCell(w.plac(), 9, 9);
    QCOMPARE(w.status(), u"9×9  2;;"_s);
}

// The double-click's first click paints the field before it is cleared; the line
// must not keep that text, and Ctrl+Z brings back the field and its line.
void TestCellStatus::doubleClickShowsTheClearedField()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(2);
    gui::clickCell(w.plac(), 3, 3);
    // A type other than the 2 already there, so text left over from the first click would show as
    // "1;;".
    w.selectFieldType(1);
    gui::doubleClickCell(w.plac(), 3, 3);
    QCOMPARE(w.status(), u"3×3  "_s);
    gui::doubleClickCell(w.plac(), 3, 4);
    QCOMPARE(w.status(), u"3×4  "_s);
    gui::pressAndRelease(Qt::Key_Z, Qt::ControlModifier);
    // A double-click is undone in one step: the first Ctrl+Z returns 3×4 to empty, not to "1;;",
    // and the second returns 3×3 to "2;;".
    QCOMPARE(w.status(), u"3×4  "_s);
    gui::pressAndRelease(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.status(), u"3×3  2;;"_s);
}

void TestCellStatus::cellTextIsShownAsTyped()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.typeInto(u"cmbUnits"_s, u"<b>Brouk</b> &amp"_s);
    w.typeInto(u"txtUnitCount"_s, u"1"_s);
    gui::clickCell(w.plac(), 0, 1);
    QCOMPARE(w.status(), u"0×1  0;<b>Brouk</b> &amp;1"_s);
    // With QLabel's default format, the tags would be taken for rich text and vanish from the
    // line.
    QCOMPARE(w.find<QLabel>(u"lblStatus"_s).textFormat(), Qt::PlainText);
}

void TestCellStatus::shrinkingTheMapShowsWhereTheCurrentFieldWent_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("status");

    // Row 9 is cut off, so the current field moves to the last row left, 2, and keeps column 8.
    QTest::newRow("fewer rows") << u"cmbVyska"_s << u"3"_s << u"2×8  2;;"_s;
    QTest::newRow("fewer columns") << u"cmbSirka"_s << u"4"_s << u"9×3  2;;"_s;
    QTest::newRow("the field stays inside") << u"cmbSirka"_s << u"9"_s << u"9×8  0;;"_s;
}

void TestCellStatus::shrinkingTheMapShowsWhereTheCurrentFieldWent()
{
    QFETCH(QString, list);
    QFETCH(QString, side);
    QFETCH(QString, status);
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(2);
    gui::clickCell(w.plac(), 2, 8);
    gui::clickCell(w.plac(), 9, 3);
    // The field left behind gets type 0 and both landing fields hold 2, so the text shows which
    // field the line was read from.
    w.selectFieldType(0);
    gui::clickCell(w.plac(), 9, 8);
    w.choose(list, side);
    QCOMPARE(w.status(), status);
}

QTEST_MAIN(TestCellStatus)
#include "test_cell_status.moc"
