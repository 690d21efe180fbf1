// The map's history through the keys a person presses: Ctrl+Z takes the last step back,
// Ctrl+Y and Ctrl+Shift+Z bring it again, wherever the focus is but in a setting box or a unit
// input.

#include "form_window.h"
#include "window_state.h"
#include "world_files.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor white(255, 255, 255);
const QColor normal(90, 150, 40);
const QColor swamp(160, 110, 0);
const QColor rock(120, 120, 120);
const QColor impassable(60, 60, 60);

// Everything a person sees of the map and a screen reader gets from it: every field's
// text, colour and name, and both size lists.
struct MapView
{
    explicit MapView(const FormWindow &w) : map(w.plac())
    {
        const MapGrid &grid = w.plac();
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(&w.plac())->tableInterface();
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c)
                names << table->cellAt(r, c)->text(QAccessible::Name);
        }
        for (const QString &list : {u"cmbSirka"_s, u"cmbVyska"_s}) {
            lists << w.list(list).currentText()
                  << QAccessible::queryAccessibleInterface(&w.list(list))->text(QAccessible::Value);
        }
    }
    bool operator==(const MapView &) const = default;

    MapSeen map;
    QStringList names;
    QStringList lists; // text and what a screen reader reads, width then height
};

// What a person sees of one field, and the status line.
struct FieldSeen
{
    int row;
    int col;
    QString text;
    QColor colour;
    QString status;
};

} // namespace

Q_DECLARE_METATYPE(FieldSeen)

namespace {

void checkField(const FormWindow &w, const FieldSeen &seen)
{
    QCOMPARE(w.plac().TextMatrix(seen.row, seen.col), seen.text);
    QCOMPARE(gui::cellColour(w.plac(), seen.row, seen.col), seen.colour);
    QCOMPARE(std::pair(w.plac().Row(), w.plac().Col()), std::pair(seen.row, seen.col));
    QCOMPARE(w.status(), seen.status);
    QCOMPARE(accessibleName(&w.find<QLabel>(u"lblStatus"_s)), seen.status);
}

void paintCell(const FormWindow &w, int type, int row, int col)
{
    w.selectFieldType(type);
    gui::clickCell(w.plac(), row, col);
}

// Gives the focus to the control that the keys go to, by Tab as a keyboard user does.
Edit focusOn(const QString &control)
{
    return [control](FormWindow &w) {
        QVERIFY(gui::tabTo(w.find<QWidget>(control)));
    };
}

// A path along the row through the middle of every field from one column to the other.
QList<QPointF> alongRow(int row, int fromCol, int toCol)
{
    QList<QPointF> path;
    for (int col = fromCol; col <= toCol; ++col)
        path << QPointF(col + 0.5, row + 0.5);
    return path;
}

Edit drag(int row, int fromCol, int toCol)
{
    return [=](FormWindow &w) {
        gui::drag(w.plac(), alongRow(row, fromCol, toCol));
    };
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void stepIsUndoneAndRedone_data();
    void stepIsUndoneAndRedone();
    void doubleClickIsOneStepWithItsClick();
    void doubleClickAcrossTwoFieldsIsTwoSteps();
    void undoTellsScreenReaderOfTheField();
    void textFieldKeepsItsOwnUndo_data();
    void textFieldKeepsItsOwnUndo();
    void sizeListNeverUndoesItsTyping();
    void undoneSizeListStepsFromItsItem();
    void openedWorldStartsNewHistory();
    void historyKeepsTheLastThousandSteps();
};

void TestHistory::stepIsUndoneAndRedone_data()
{
    QTest::addColumn<Edit>("before"); // done first, and not undone
    QTest::addColumn<Edit>("step");
    QTest::addColumn<Edit>("focus"); // where the keys go
    QTest::addColumn<QKeyCombination>("redoKeys");
    QTest::addColumn<FieldSeen>("undone");
    QTest::addColumn<FieldSeen>("redone");
    const Edit nothing = [](FormWindow &) {
    };
    const Edit map = focusOn(u"plac"_s);
    const QKeyCombination ctrlY = Qt::CTRL | Qt::Key_Y;
    const QKeyCombination ctrlShiftZ = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;

    QTest::newRow("click paints, keys on the map")
        << Edit([](FormWindow &w) { w.selectFieldType(2); })
        << Edit([](FormWindow &w) { gui::clickCell(w.plac(), 2, 5); }) << nothing << ctrlY
        << FieldSeen{2, 5, QString(), white, u"2×5  "_s}
        << FieldSeen{2, 5, u"2;;"_s, rock, u"2×5  2;;"_s};
    QTest::newRow("Enter paints, keys on the palette")
        << Edit([](FormWindow &w) { w.selectFieldType(1); }) << pressOnMap(1, 1, Qt::Key_Return)
        << focusOn(u"imgField1"_s) << ctrlShiftZ << FieldSeen{1, 1, QString(), white, u"1×1  "_s}
        << FieldSeen{1, 1, u"1;;"_s, swamp, u"1×1  1;;"_s};
    QTest::newRow("Space paints over a field, keys on the button")
        << Edit([](FormWindow &w) {
               paintCell(w, 0, 4, 4);
               w.selectFieldType(2);
               w.typeInto(u"cmbUnits"_s, u"Komár"_s);
               w.typeInto(u"txtUnitCount"_s, u"12"_s);
           })
        << pressOnMap(0, 0, Qt::Key_Space) << focusOn(u"cmdSave"_s) << ctrlY
        << FieldSeen{4, 4, u"0;;"_s, normal, u"4×4  0;;"_s}
        << FieldSeen{4, 4, u"2;Komár;12"_s, rock, u"4×4  2;Komár;12"_s};
    // What the field held before the first click of the double-click comes back; redone,
    // the status line shows the cleared field, as the double-click itself does.
    QTest::newRow("double-click clears") << Edit([](FormWindow &w) {
        paintCell(w, 1, 3, 3);
        w.selectFieldType(2);
    }) << Edit([](FormWindow &w) { gui::doubleClickCell(w.plac(), 3, 3); })
                                         << nothing << ctrlY
                                         << FieldSeen{3, 3, u"1;;"_s, swamp, u"3×3  1;;"_s}
                                         << FieldSeen{3, 3, QString(), white, u"3×3  "_s};
    // The current field was the last one painted; redone, the shrink moves it in.
    QTest::newRow("width shrinks, dropping painted and cleared fields")
        << Edit([](FormWindow &w) {
               paintCell(w, 2, 1, 8);
               w.typeInto(u"cmbUnits"_s, u"Beruška"_s);
               w.typeInto(u"txtUnitCount"_s, u"5"_s);
               paintCell(w, 0, 0, 9);
               gui::doubleClickCell(w.plac(), 9, 7);
               paintCell(w, 1, 6, 9);
           })
        << Edit([](FormWindow &w) { w.choose(u"cmbSirka"_s, u"6"_s); }) << map << ctrlShiftZ
        << FieldSeen{6, 9, u"1;Beruška;5"_s, swamp, u"6×9  1;Beruška;5"_s}
        << FieldSeen{6, 5, QString(), white, u"6×5  "_s};
    QTest::newRow("width shrinks, a height typed but not chosen")
        << Edit([](FormWindow &w) { w.typeInto(u"cmbVyska"_s, u"7"_s); })
        << Edit([](FormWindow &w) { w.choose(u"cmbSirka"_s, u"4"_s); }) << focusOn(u"imgField0"_s)
        << ctrlY << FieldSeen{0, 0, QString(), white, u"0×0  "_s}
        << FieldSeen{0, 0, QString(), white, u"0×0  "_s};
    QTest::newRow("height shrinks by a key in its list")
        << Edit([](FormWindow &w) { paintCell(w, 1, 9, 2); }) << Edit([](FormWindow &w) {
               gui::click(*w.list(u"cmbVyska"_s).lineEdit());
               gui::pressAndRelease(Qt::Key_Up);
           })
        << map << ctrlY << FieldSeen{9, 2, u"1;;"_s, swamp, u"9×2  1;;"_s}
        << FieldSeen{8, 2, QString(), white, u"8×2  "_s};
    // The list keeps the focus: the keys take back the map's step, not the list's text.
    QTest::newRow("width shrinks by a key in its list, keys there too")
        << Edit([](FormWindow &w) { paintCell(w, 1, 2, 9); }) << Edit([](FormWindow &w) {
               gui::click(*w.list(u"cmbSirka"_s).lineEdit());
               gui::pressAndRelease(Qt::Key_Up);
           })
        << nothing << ctrlShiftZ << FieldSeen{2, 9, u"1;;"_s, swamp, u"2×9  1;;"_s}
        << FieldSeen{2, 8, QString(), white, u"2×8  "_s};
    QTest::newRow("height grows") << Edit([](FormWindow &w) { paintCell(w, 3, 5, 1); })
                                  << Edit([](FormWindow &w) { w.choose(u"cmbVyska"_s, u"12"_s); })
                                  << map << ctrlY
                                  << FieldSeen{5, 1, u"3;;"_s, impassable, u"5×1  3;;"_s}
                                  << FieldSeen{5, 1, u"3;;"_s, impassable, u"5×1  3;;"_s};
    QTest::newRow("a drag paints a row") << Edit([](FormWindow &w) {
        paintCell(w, 0, 7, 4);
        w.selectFieldType(1);
    }) << drag(7, 2, 6) << nothing << ctrlY
                                         << FieldSeen{7, 2, QString(), white, u"7×2  "_s}
                                         << FieldSeen{7, 6, u"1;;"_s, swamp, u"7×6  1;;"_s};
    QTest::newRow("a drag after another drag") << Edit([](FormWindow &w) {
        drag(5, 1, 4)(w);
        w.selectFieldType(1);
    }) << drag(7, 2, 6) << nothing << ctrlY << FieldSeen{7, 2, QString(), white, u"7×2  "_s}
                                               << FieldSeen{7, 6, u"1;;"_s, swamp, u"7×6  1;;"_s};
    // The window lost the mouse before the release of the stroke along row 5 came.
    QTest::newRow("a drag while a stroke whose release was lost is on")
        << Edit([](FormWindow &w) {
               w.selectFieldType(1);
               gui::pressAndMove(w.plac(), alongRow(5, 1, 4));
           })
        << drag(7, 2, 6) << nothing << ctrlY << FieldSeen{7, 2, QString(), white, u"7×2  "_s}
        << FieldSeen{7, 6, u"1;;"_s, swamp, u"7×6  1;;"_s};
}

// Undone, the map is as it was before the step, with the changed field current; redone,
// as the step left it.
void TestHistory::stepIsUndoneAndRedone()
{
    QFETCH(Edit, before);
    QFETCH(Edit, step);
    QFETCH(Edit, focus);
    QFETCH(QKeyCombination, redoKeys);
    QFETCH(FieldSeen, undone);
    QFETCH(FieldSeen, redone);
    FormWindow w;
    QVERIFY(w.exposed());
    before(w);
    const MapView start(w);
    step(w);
    const MapView changed(w);
    QVERIFY(changed != start);
    focus(w);
    undo(w);
    QCOMPARE(MapView(w), start);
    checkField(w, undone);
    pressKeys(w, redoKeys);
    QCOMPARE(MapView(w), changed);
    checkField(w, redone);
}

// The toolkit sends press, release, double-click, release: the first release painted,
// and one Ctrl+Z takes back that paint with the clear; the next one what came before.
void TestHistory::doubleClickIsOneStepWithItsClick()
{
    FormWindow w;
    QVERIFY(w.exposed());
    paintCell(w, 1, 3, 3);
    w.selectFieldType(2);
    QSignalSpy clicks(&w.plac(), &MapGrid::Click);
    QSignalSpy doubleClicks(&w.plac(), &MapGrid::DblClick);
    gui::doubleClickCell(w.plac(), 3, 3);
    QCOMPARE(std::pair(int(clicks.size()), int(doubleClicks.size())), std::pair(1, 1));
    checkField(w, {3, 3, QString(), white, u"3×3  "_s});
    undo(w);
    checkField(w, {3, 3, u"1;;"_s, swamp, u"3×3  1;;"_s});
    undo(w);
    checkField(w, {3, 3, QString(), white, u"3×3  "_s});
}

// Presses 2 pixels either side of the edge between two fields make a double-click: its
// first click paints the left field and the double-click clears the right one, each a
// step of its own.
void TestHistory::doubleClickAcrossTwoFieldsIsTwoSteps()
{
    FormWindow w;
    QVERIFY(w.exposed());
    paintCell(w, 1, 3, 4);
    w.selectFieldType(2);
    const QRect left = w.plac().cellRect(3, 3);
    const int y = left.center().y();
    gui::doubleClickAcross(*w.plac().viewport(), {left.right() - 1, y}, {left.right() + 3, y});
    QCOMPARE(w.plac().TextMatrix(3, 3), u"2;;"_s);
    checkField(w, {3, 4, QString(), white, u"3×4  "_s});
    undo(w);
    QCOMPARE(w.plac().TextMatrix(3, 3), u"2;;"_s);
    checkField(w, {3, 4, u"1;;"_s, swamp, u"3×4  1;;"_s});
    undo(w);
    checkField(w, {3, 3, QString(), white, u"3×3  "_s});
}

// A screen reader hears the field's name again, as when it was painted.
void TestHistory::undoTellsScreenReaderOfTheField()
{
    FormWindow w;
    QVERIFY(w.exposed());
    paintCell(w, 2, 6, 1);
    const QAbstractItemModel &model = *w.plac().model();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    undo(w);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), model.index(6, 1));
    QCOMPARE(changed[0][1].toModelIndex(), model.index(6, 1));
    QVERIFY(changed[0][2].value<QList<int>>().contains(Qt::AccessibleTextRole));
}

void TestHistory::textFieldKeepsItsOwnUndo_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("undone");
    QTest::newRow("name") << u"txtName"_s << u"Louka"_s << u"svet"_s;
    QTest::newRow("description") << u"txtPopis"_s << u"Jaro"_s << QString();
    QTest::newRow("unit count") << u"txtUnitCount"_s << u"7"_s << u"0"_s;
    QTest::newRow("unit") << u"cmbUnits"_s << u"Moucha"_s << QString();
}

// Ctrl+Z there undoes the typing, the redo keys bring it again; the map stays painted,
// also when there is nothing more to undo or redo there.
void TestHistory::textFieldKeepsItsOwnUndo()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, undone);
    FormWindow w;
    QVERIFY(w.exposed());
    paintCell(w, 2, 1, 1);
    paintCell(w, 3, 2, 2);
    undo(w); // so that the map has a step to redo too
    const MapView painted(w);
    w.typeInto(field, typed);
    // Pressed more often than there is typing to undo or redo.
    for (const QKeyCombination redoKeys :
         {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
        for (int i = 0; i < 3; ++i)
            undo(w);
        QCOMPARE(w.field(field).text(), undone);
        QCOMPARE(MapView(w).map.texts, painted.map.texts);
        for (int i = 0; i < 3; ++i)
            pressKeys(w, redoKeys);
        QCOMPARE(w.field(field).text(), typed);
        QCOMPARE(MapView(w).map.texts, painted.map.texts);
    }
}

// The world opened as the command line opens it: the paint before it cannot be undone.
// The history's keys belong to the map there, also while it has nothing to take back.
void TestHistory::sizeListNeverUndoesItsTyping()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.typeInto(u"cmbSirka"_s, u"12"_s);
    undo(w);
    QCOMPARE(w.list(u"cmbSirka"_s).currentText(), u"12"_s);
    redo(w);
    QCOMPARE(w.list(u"cmbSirka"_s).currentText(), u"12"_s);
    QCOMPARE(w.plac().Cols(), 10);
}

// Undone, a list's item is the one chosen last again, which its arrow keys step from,
// also where the list's text reads so already.
void TestHistory::undoneSizeListStepsFromItsItem()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.choose(u"cmbSirka"_s, u"12"_s);
    w.typeInto(u"cmbSirka"_s, u"10"_s);
    QVERIFY(gui::tabTo(w.plac()));
    undo(w);
    QCOMPARE(w.list(u"cmbSirka"_s).currentText(), u"10"_s);
    QCOMPARE(w.plac().Cols(), 10);
    w.typeInto(u"cmbSirka"_s, u"10x"_s);
    gui::pressAndRelease(Qt::Key_Down);
    QCOMPARE(w.plac().Cols(), 11);
}

void TestHistory::openedWorldStartsNewHistory()
{
    FormWindow w;
    QVERIFY(w.exposed());
    paintCell(w, 2, 1, 1);
    QVERIFY(gui::tabTo(w.find<QPushButton>(u"cmdSave"_s)));
    gui::pressAndRelease(Qt::Key_Space);
    const QString saved = w.folder.filePath(u"svet.xml"_s);
    QVERIFY(contentOf(saved).contains("<t>2</t>"));
    w.form.openWorld(saved);
    QVERIFY(gui::tabTo(w.plac()));
    undo(w);
    QCOMPARE(w.plac().TextMatrix(1, 1), u"2;;"_s);
}

// The oldest step goes once a thousand are kept: the first paint stays.
void TestHistory::historyKeepsTheLastThousandSteps()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(gui::tabTo(w.plac()));
    gui::pressAndRelease(Qt::Key_Space);
    w.selectFieldType(1);
    QVERIFY(gui::tabTo(w.plac()));
    for (int i = 0; i < 1000; ++i)
        gui::pressAndRelease(Qt::Key_Space);
    for (int i = 0; i < 1001; ++i)
        undo(w);
    checkField(w, {0, 0, u"0;;"_s, normal, u"0×0  0;;"_s});
}

QTEST_MAIN(TestHistory)
#include "test_history.moc"
