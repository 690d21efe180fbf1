// Picking a field's content: a right-click on a field, or K on the current one, takes it
// into the palette and the unit inputs, as if the user had chosen them there.

#include "form_window.h"
#include "window_state.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The picked field, (column, row) 2, 1, on a map of 4 × 3.
constexpr int pickedRow = 1;
constexpr int pickedCol = 2;

void rightClick(FormWindow &w)
{
    gui::rightClickCell(w.plac(), pickedRow, pickedCol);
}

void pressK(FormWindow &w)
{
    QVERIFY(gui::tabTo(w.plac())); // at the first field, where the open left it
    gui::pressAndRelease(Qt::Key_Down);
    gui::pressAndRelease(Qt::Key_Right);
    gui::pressAndRelease(Qt::Key_Right);
    gui::pressAndRelease(Qt::Key_K);
}

} // namespace

class TestPick : public QObject
{
    Q_OBJECT

private slots:
    void pickTakesTheFieldsContent_data();
    void pickTakesTheFieldsContent();
};

void TestPick::pickTakesTheFieldsContent_data()
{
    QTest::addColumn<Edit>("pick");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("checked"); // the palette's pictures, as a screen reader gets them
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("item"); // of the unit list: 0 is no unit, -1 a name of its own
    QTest::addColumn<QString>("count");

    // Before the pick the palette holds Skála with seven cockroaches.
    const Edit click = rightClick;
    QTest::newRow("Normál") << click << u"0;;"_s << u"1000"_s << u"Normál"_s << QString() << 0
                            << QString();
    QTest::newRow("Bažina with units")
        << click << u"1;Beruška;5"_s << u"0100"_s << u"Bažina"_s << u"Beruška"_s << 1 << u"5"_s;
    QTest::newRow("Skála with the count 03")
        << click << u"2;Komár;03"_s << u"0010"_s << u"Skála"_s << u"Komár"_s << 4 << u"03"_s;
    QTest::newRow("Nedobytné") << click << u"3;;"_s << u"0001"_s << u"Nedobytné"_s << QString() << 0
                               << QString();
    QTest::newRow("units without a name")
        << click << u"1;;5"_s << u"0100"_s << u"Bažina"_s << QString() << 0 << u"5"_s;
    QTest::newRow("a unit of its own") << click << u"0; Mravenec ;12"_s << u"1000"_s << u"Normál"_s
                                       << u" Mravenec "_s << -1 << u"12"_s;
    QTest::newRow("an empty field")
        << click << QString() << u"0010"_s << u"Skála"_s << u"Šváb"_s << 6 << u"7"_s;
    const Edit key = pressK;
    QTest::newRow("K, Bažina with units")
        << key << u"1;Beruška;5"_s << u"0100"_s << u"Bažina"_s << u"Beruška"_s << 1 << u"5"_s;
    QTest::newRow("K, Skála with the count 03")
        << key << u"2;Komár;03"_s << u"0010"_s << u"Skála"_s << u"Komár"_s << 4 << u"03"_s;
    QTest::newRow("K, an empty field")
        << key << QString() << u"0010"_s << u"Skála"_s << u"Šváb"_s << 6 << u"7"_s;
}

// The palette, the label and both unit inputs show the pick, the map stays as it was
// with the picked field current, and the next paint lays the pick (or, after an empty
// field, what the palette held).
void TestPick::pickTakesTheFieldsContent()
{
    QFETCH(Edit, pick);
    QFETCH(QString, field);
    QFETCH(QString, checked);
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(int, item);
    QFETCH(QString, count);
    FormWindow w;
    QVERIFY(w.exposed());
    QList<QString> cells(12);
    cells[pickedRow * 4 + pickedCol] = field;
    QVERIFY(w.openMap(3, 4, cells));
    w.choosePaint(2, u"Šváb"_s, u"7"_s);
    const MapSeen before(w.plac());
    pick(w);
    QCOMPARE(w.checkedPictures(), checked);
    QCOMPARE(w.caption(u"lblFieldType"_s), label);
    const QComboBox &units = w.list(u"cmbUnits"_s);
    QCOMPARE(units.currentText(), unit);
    QCOMPARE(units.currentIndex(), item);
    QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QComboBox *>(&units))
                 ->text(QAccessible::Value),
             unit);
    QCOMPARE(w.box(u"txtUnitCount"_s).text(), count);
    QCOMPARE(MapSeen(w.plac()), before);
    QCOMPARE(w.status(), u"1×2  "_s + field);
    gui::clickCell(w.plac(), 2, 3);
    QCOMPARE(w.plac().TextMatrix(2, 3), field.isEmpty() ? u"2;Šváb;7"_s : field);
}

QTEST_MAIN(TestPick)
#include "test_pick.moc"
