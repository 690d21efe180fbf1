/*
 * Paints fields of the map by simulated mouse and keyboard input and checks what each field then
 * holds: its "type;unit;count" text, its colour and the status line. Each test builds its own
 * FormWindow and waits on exposed() before it sends input, so no state passes from one test to the
 * next. Type, unit and count are chosen first, then a click or key on the map applies them to one
 * field. A double click empties the field again.
 */
#include "cell_text_cases.h"
#include "field_type_looks.h"
#include "form_window.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor white(255, 255, 255);

} // namespace

// Qt Test runs the private slots in this order. A slot ending in _data is no test: it fills the
// table from which the test of the same name runs once per row.
class TestPainting : public QObject
{
    Q_OBJECT

private slots:
    void paintingWritesTheCellText_data();
    void paintingWritesTheCellText();
    void firstClickPaintsNormalGround();
    void releaseOffTheMapTakesThePressBack_data();
    void releaseOffTheMapTakesThePressBack();
    void repaintingReplacesTheWholeField();
    void doubleClickPaintsThenClears();
    void clearingAnEmptyFieldMakesItWhite();
    void keysPaintTheCurrentField_data();
    void keysPaintTheCurrentField();
    void heldSpacePaintsWhenReleased();
};

void TestPainting::paintingWritesTheCellText_data()
{
    // This call has to come first: the rows below stream type, unit, count and expected, and Qt
    // Test needs the columns before any row.
    addPaintedCellTextRows();
    QTest::newRow("count box keeps five characters")
        << 0 << u"Beruška"_s << u"1234567"_s << u"0;Beruška;12345"_s;
    // A typed ";" is refused: the field's text keeps its three parts.
    QTest::newRow("semicolon typed into the count")
        << 0 << u"Beruška"_s << u"5;1"_s << u"0;Beruška;51"_s;
    QTest::newRow("semicolon typed into the unit") << 2 << u"Be;ru"_s << u"4"_s << u"2;Beru;4"_s;
}

void TestPainting::paintingWritesTheCellText()
{
    QFETCH(int, type);
    QFETCH(QString, unit);
    QFETCH(QString, count);
    QFETCH(QString, expected);
    FormWindow w;
    QVERIFY(w.exposed());
    w.choosePaint(type, unit, count);
    gui::clickCell(w.plac(), 2, 5);
    QCOMPARE(w.plac().TextMatrix(2, 5), expected);
    // The status line is row×column, two spaces, then the field's text, such as "2×5  2;Beru;4".
    QCOMPARE(w.status(), u"2×5  "_s + expected);
    QCOMPARE(gui::cellColour(w.plac(), 2, 5), fieldTypeLooks[type].colour);
}

void TestPainting::firstClickPaintsNormalGround()
{
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 0, 0);
    // With nothing chosen the type is 0, and both separators stay. "0;;" is therefore a painted
    // field, while a cleared one has no text at all.
    QCOMPARE(w.plac().TextMatrix(0, 0), u"0;;"_s);
    QCOMPARE(gui::cellColour(w.plac(), 0, 0), QColor(90, 150, 40));
    QCOMPARE(w.status(), u"0×0  0;;"_s);
}

void TestPainting::releaseOffTheMapTakesThePressBack_data()
{
    QTest::addColumn<QString>("where");  // a control's name; none: outside the window
    QTest::addColumn<QPoint>("pressed"); // (column, row)
    QTest::addColumn<QString>("text");   // of the pressed field afterwards

    // The pressed field lies on the map's edge towards where the pointer goes, so that
    // the pointer passes no other field on its way out.
    QTest::newRow("over the pressed field") << u"plac"_s << QPoint(1, 1) << u"0;;"_s;
    QTest::newRow("over the palette") << u"imgField2"_s << QPoint(3, 0) << QString();
    QTest::newRow("over the status line") << u"lblStatus"_s << QPoint(0, 9) << QString();
    QTest::newRow("outside the window") << QString() << QPoint(1, 0) << QString();
}

void TestPainting::releaseOffTheMapTakesThePressBack()
{
    QFETCH(QString, where);
    QFETCH(QPoint, pressed);
    QFETCH(QString, text);
    FormWindow w;
    QVERIFY(w.exposed());
    const MapGrid &grid = w.plac();
    // The row stores (column, row) but the grid calls take the row first, hence the swap:
    // QPoint(0, 9) is row 9, column 0.
    const QPoint field = gui::cellCentre(grid, pressed.y(), pressed.x());
    gui::press(*grid.viewport(), field);
    // Above and left of the window's origin; kept when the row names no control.
    QPoint away(-40, -40);
    if (where == u"plac"_s)
        away = gui::inWindow(*grid.viewport(), field);
    else if (!where.isEmpty())
        away = gui::inWindow(w.find<QWidget>(where), {5, 5});
    // Move and release go to the window, in its coordinates, because the end point may lie over
    // another control or over none.
    QTest::mouseMove(gui::windowOf(grid), away);
    QTest::mouseRelease(gui::windowOf(grid), Qt::LeftButton, {}, away);
    QCOMPARE(grid.TextMatrix(pressed.y(), pressed.x()), text);
    // The status line still names the pressed field, not the place of release: the palette row
    // ends with "0×3  " and no text.
    QCOMPARE(w.status(), u"%1×%2  "_s.arg(pressed.y()).arg(pressed.x()) + text);
}

void TestPainting::repaintingReplacesTheWholeField()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.choose(u"cmbUnits"_s, u"Beruška"_s);
    w.typeInto(u"txtUnitCount"_s, u"5"_s);
    gui::clickCell(w.plac(), 3, 3);
    QCOMPARE(w.plac().TextMatrix(3, 3), u"0;Beruška;5"_s);
    // Painting a field again with the same choice neither clears it nor adds to the count.
    gui::clickCell(w.plac(), 3, 3);
    QCOMPARE(w.plac().TextMatrix(3, 3), u"0;Beruška;5"_s);
    w.selectFieldType(2);
    // A count of 0 drops the unit as well: Beruška is still chosen, yet the text becomes "2;;" and
    // not "2;Beruška;0".
    w.typeInto(u"txtUnitCount"_s, u"0"_s);
    gui::clickCell(w.plac(), 3, 3);
    QCOMPARE(w.plac().TextMatrix(3, 3), u"2;;"_s);
    QCOMPARE(gui::cellColour(w.plac(), 3, 3), QColor(120, 120, 120));
}

void TestPainting::doubleClickPaintsThenClears()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(2);
    gui::doubleClickCell(w.plac(), 6, 2);
    QCOMPARE(w.plac().TextMatrix(6, 2), QString());
    QCOMPARE(gui::cellColour(w.plac(), 6, 2), white);
    QCOMPARE(w.status(), u"6×2  "_s);
}

void TestPainting::clearingAnEmptyFieldMakesItWhite()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // Read before any input, so that the neighbour at 5×6 can be compared with it at the end. The
    // second pass of the loop clears a field that is already cleared.
    const QColor untouched = gui::cellColour(w.plac(), 5, 5);
    for (int i = 0; i < 2; ++i) {
        gui::doubleClickCell(w.plac(), 5, 5);
        QCOMPARE(w.plac().TextMatrix(5, 5), QString());
        QCOMPARE(gui::cellColour(w.plac(), 5, 5), white);
    }
    QCOMPARE(gui::cellColour(w.plac(), 5, 6), untouched);
}

void TestPainting::keysPaintTheCurrentField_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("status"); // the field was at 0×0 and the count is 7

    const Qt::KeyboardModifiers none;
    QTest::newRow("Enter") << Qt::Key_Return << none << u"0×0  1;Šváb;7"_s;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << u"0×0  1;Šváb;7"_s;
    QTest::newRow("Space") << Qt::Key_Space << none << u"0×0  1;Šváb;7"_s;
    QTest::newRow("Ctrl+Space") << Qt::Key_Space << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << u"0×0  1;Šváb;7"_s;
    QTest::newRow("Ctrl+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << u"0×0  1;Šváb;7"_s;
    QTest::newRow("arrow moves only") << Qt::Key_Right << none << u"0×1  "_s;
    QTest::newRow("letter refreshes only") << Qt::Key_B << none << u"0×0  "_s;
}

void TestPainting::keysPaintTheCurrentField()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, status);
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(1);
    w.choose(u"cmbUnits"_s, u"Šváb"_s);
    w.typeInto(u"txtUnitCount"_s, u"7"_s);
    // Typing the count left the focus in its box, so the map must get it back before the key is
    // sent.
    QVERIFY(gui::tabTo(w.plac()));
    gui::pressAndRelease(key, modifiers);
    QCOMPARE(w.status(), status);
    // Whether the row expects paint is read off its status text: "0×0  1;Šváb;7" ends in the count
    // 7, "0×1  " does not.
    const bool painted = status.endsWith(u"7"_s);
    QCOMPARE(w.plac().TextMatrix(0, 0), painted ? u"1;Šváb;7"_s : QString());
    // The rest of row 0 stays empty, so the arrow key has not painted the field it moved to.
    for (int c = 1; c < 10; ++c)
        QCOMPARE(w.plac().TextMatrix(0, c), QString());
}

void TestPainting::heldSpacePaintsWhenReleased()
{
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 1, 1);
    // The click made 1×1 current and Down moves on to 2×1, a field still empty, so paint from
    // Space can be told from paint by the click.
    gui::pressAndRelease(Qt::Key_Down);
    gui::holdDown(Qt::Key_Space, u" "_s, 5);
    QCOMPARE(w.plac().TextMatrix(2, 1), QString());
    gui::letGo(Qt::Key_Space, u" "_s);
    QCOMPARE(w.plac().TextMatrix(2, 1), u"0;;"_s);
    QCOMPARE(w.status(), u"2×1  0;;"_s);
}

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it for
// its meta-object code to be built.
QTEST_MAIN(TestPainting)
#include "test_painting.moc"
