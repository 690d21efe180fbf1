/*
 * Checks what the window and its map tell a screen reader: names, roles, values, descriptions,
 * shortcuts, checked states and focus. Nearly all tests build their own FormWindow, require it to
 * be exposed, act on it through the gui helpers and then read the accessible interface of a widget
 * or map cell, so no state passes from one test to the next. A slot ending in _data fills a table,
 * and the slot of the same name without the ending runs once for each row and fetches the columns
 * by name. The expected texts are the Czech ones a user hears, compared letter for letter.
 */
#include "form_window.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What a screen reader can say for a control: its name and the names of the labels
// related to it. (On Linux, Qt names an editable list by its text and leaves its label
// to the relation.)
QStringList spokenNames(QObject *object)
{
    // QAccessible caches this interface and keeps ownership of it, so it must not be deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    QStringList names{accessible->text(QAccessible::Name)};
    // Label labels are trimmed, so blanks around a label's text do not count, while the control's
    // own name is kept as it is.
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
        names << label->text(QAccessible::Name).trimmed();
    return names;
}

QAccessibleTableInterface *mapTable(MapGrid &grid)
{
    // The interface belongs to the grid's accessible object, so it may be used only while the grid
    // lives.
    return QAccessible::queryAccessibleInterface(&grid)->tableInterface();
}

// The cells that say they have the keyboard focus, as "row,column" each.
QStringList focusedCells(MapGrid &grid)
{
    QStringList focused;
    QAccessibleTableInterface *table = mapTable(grid);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int col = 0; col < table->columnCount(); ++col) {
            // Every cell is asked, not just the current one, so a second cell that wrongly claims
            // the focus makes the list longer and the comparison fails.
            if (table->cellAt(row, col)->state().focused)
                focused << u"%1,%2"_s.arg(row).arg(col);
        }
    }
    return focused;
}

// What is done to the field in fieldsAreReadAsPainted: a click leaves it painted, a double-click
// leaves it empty.
enum class Gesture
{
    Click,
    DoubleClick
};

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace and ahead
// of the tests that put a Gesture in a column.
Q_DECLARE_METATYPE(Gesture)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void boxesAreNamedByTheirLabels_data();
    void boxesAreNamedByTheirLabels();
    void listsAreNamedByTheirLabelsNotTheirText_data();
    void listsAreNamedByTheirLabelsNotTheirText();
    void buttonsTellTheirShortcuts_data();
    void buttonsTellTheirShortcuts();
    void palettePicturesAreNamedByFieldType();
    void focusedMapCarriesTheName();
    void palettePicturesAreCheckedWhenSelected();
    void cellsTellTheirPlaceAndContent();
    void fieldsAreReadAsPainted_data();
    void fieldsAreReadAsPainted();
    void textsNoPaintingWritesStillRead_data();
    void textsNoPaintingWritesStillRead();
    void hiddenHeadersCountAsTheCellsDo_data();
    void hiddenHeadersCountAsTheCellsDo();
    void currentCellIsFocusedOnlyWithTheMap();
    void paintingACellChangesItsNameAndDescription();
    void mainWindowIsAWindow();
    void statusLineTellsTheCurrentField();
};

void TestAccessibility::boxesAreNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("world name") << u"txtName"_s << u"Jméno:"_s;
    QTest::newRow("unit count") << u"txtUnitCount"_s << u"Počet:"_s;
    QTest::newRow("unit list") << u"cmbUnits"_s << u"Jednotky"_s;
    QTest::newRow("width list") << u"cmbSirka"_s << u"Šířka:"_s;
    QTest::newRow("height list") << u"cmbVyska"_s << u"Výška:"_s;
    QTest::newRow("minimum") << u"txtMin"_s << u"Min"_s;
    QTest::newRow("maximum") << u"txtMax"_s << u"Max"_s;
    QTest::newRow("author") << u"txtAutor"_s << u"Autor:"_s;
    QTest::newRow("speed") << u"txtSpeed"_s << u"Rychlost:"_s;
    QTest::newRow("limit") << u"txtLimit"_s << u"Limit:"_s;
    QTest::newRow("description") << u"txtPopis"_s << u"Popis"_s;
    QTest::newRow("save button") << u"cmdSave"_s << u"Uložit"_s;
    QTest::newRow("open button") << u"cmdOpen"_s << u"Otevřít svět"_s;
    QTest::newRow("save as button") << u"cmdSaveAs"_s << u"Uložit svět jako"_s;
    QTest::newRow("map") << u"plac"_s << u"Mapa světa"_s;
}

void TestAccessibility::boxesAreNamedByTheirLabels()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    FormWindow w;
    QVERIFY(w.exposed());
    const QStringList spoken = spokenNames(&w.find<QWidget>(control));
    // Entries are compared whole, so a label's colon belongs in the expected name: "Limit" would
    // not match "Limit:". Either the control's own name or a related label may match, and a
    // failure prints all that were found.
    QVERIFY2(spoken.contains(name), qPrintable(spoken.join(u" | "_s)));
}

void TestAccessibility::listsAreNamedByTheirLabelsNotTheirText_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("width") << u"cmbSirka"_s << u"Šířka:"_s << u"10"_s;
    QTest::newRow("height") << u"cmbVyska"_s << u"Výška:"_s << u"10"_s;
    // The units list starts without text, so its value is empty while its name still has to be
    // there.
    QTest::newRow("units") << u"cmbUnits"_s << u"Jednotky"_s << u""_s;
}

// A screen reader names a list by what it asks for, then says what it shows.
void TestAccessibility::listsAreNamedByTheirLabelsNotTheirText()
{
    QFETCH(QString, list);
    QFETCH(QString, name);
    QFETCH(QString, value);
    FormWindow w;
    QVERIFY(w.exposed());
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(&w.find<QWidget>(list));
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    // Stricter than spokenNames: the list's own name must be the label's text, and a relation to
    // the label is not enough.
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), value);
}

void TestAccessibility::buttonsTellTheirShortcuts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("keys");

    QTest::newRow("Otevřít") << u"cmdOpen"_s << u"Otevřít svět ze souboru (Ctrl+O)"_s
                             << u"Ctrl+O"_s;
    QTest::newRow("Uložit jako") << u"cmdSaveAs"_s
                                 << u"Uložit svět do jiného souboru (Ctrl+Shift+S)"_s
                                 << u"Ctrl+Shift+S"_s;
}

void TestAccessibility::buttonsTellTheirShortcuts()
{
    QFETCH(QString, button);
    QFETCH(QString, description);
    QFETCH(QString, keys);
    FormWindow w;
    QVERIFY(w.exposed());
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(&w.find<QWidget>(button));
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // An object without actions gives a null interface; checking it first makes that a failed test
    // instead of a crash in the next statement.
    QVERIFY(accessible->actionInterface());
    // The whole list is compared, so pressing must have exactly one key binding, the same keys
    // that the description gives in brackets.
    QCOMPARE(accessible->actionInterface()->keyBindingsForAction(
                 QAccessibleActionInterface::pressAction()),
             QStringList{keys});
}

void TestAccessibility::palettePicturesAreNamedByFieldType()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // The order is that of the field type numbers: type 2 is the third picture, and a cell painted
    // with it reads "Skála" too.
    const QStringList names{u"Normál"_s, u"Bažina"_s, u"Skála"_s, u"Nedobytné"_s};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(accessibleName(&w.picture(i)), names[i]);
}

void TestAccessibility::focusedMapCarriesTheName()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // Nothing is clicked first, so this also requires the map to have the focus as soon as the
    // window is open.
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(gui::focused());
    QCOMPARE(focused->role(), QAccessible::Table);
    QCOMPARE(focused->text(QAccessible::Name), u"Mapa světa"_s);
}

void TestAccessibility::palettePicturesAreCheckedWhenSelected()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // One digit for each picture, from picture 0 on the left, with 1 for checked: "1000" means
    // that field type 0 is selected at the start.
    QCOMPARE(w.checkedPictures(), u"1000"_s);
    w.selectFieldType(2);
    QCOMPARE(w.checkedPictures(), u"0010"_s);
    // Only the left button selects. After a right click on picture 1, picture 2 must still be the
    // checked one, so the digits stay "0010".
    gui::click(w.picture(1), {5, 5}, Qt::RightButton);
    QCOMPARE(w.checkedPictures(), u"0010"_s);
    // Space acts on the focused widget, so the picture has to be reached with Tab before the key
    // can check it.
    QVERIFY(gui::tabTo(w.picture(3)));
    gui::pressAndRelease(Qt::Key_Space);
    QCOMPARE(w.checkedPictures(), u"0001"_s);
}

void TestAccessibility::cellsTellTheirPlaceAndContent()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(2);
    gui::clickCell(w.plac(), 2, 5);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(&w.plac());
    QVERIFY(grid && grid->tableInterface());
    QAccessibleTableInterface *table = grid->tableInterface();
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(table->cellAt(2, 5)->text(QAccessible::Name), u"řádek 2, sloupec 5: Skála"_s);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), u"řádek 0, sloupec 0: prázdné"_s);
    // A field never painted has an empty description. That differs from "0;;", which is a painted
    // field of type 0 without units.
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Description), u""_s);
}

void TestAccessibility::fieldsAreReadAsPainted_data()
{
    QTest::addColumn<int>("fieldType");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("count");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // The description joins type, unit and count with semicolons, so type 2 with three of
    // "Beruška" is "2;Beruška;3". The name puts the type into words and leaves out the separators.
    QTest::newRow("rock with units")
        << 2 << u"Beruška"_s << u"3"_s << Gesture::Click
        << u"řádek 2, sloupec 5: Skála, Beruška 3"_s << u"2;Beruška;3"_s;
    // A count of 0 drops the unit's name as well: both parts stay empty, which gives "1;;" and not
    // "1;Chrobák;0".
    QTest::newRow("count 0: no units") << 1 << u"Chrobák"_s << u"0"_s << Gesture::Click
                                       << u"řádek 2, sloupec 5: Bažina"_s << u"1;;"_s;
    // Type 3 takes no units, so the typed unit and its count of 4 are both dropped and "3;;" is
    // left.
    QTest::newRow("impassable: no units") << 3 << u"Šváb"_s << u"4"_s << Gesture::Click
                                          << u"řádek 2, sloupec 5: Nedobytné"_s << u"3;;"_s;
    // A count without a unit name is kept: "0;;2" has an empty middle part, and the name reads
    // just the number after the type.
    QTest::newRow("units without a name") << 0 << u""_s << u"2"_s << Gesture::Click
                                          << u"řádek 2, sloupec 5: Normál, 2"_s << u"0;;2"_s;
    QTest::newRow("typed unit") << 0 << u"Mravenec"_s << u"12"_s << Gesture::Click
                                << u"řádek 2, sloupec 5: Normál, Mravenec 12"_s
                                << u"0;Mravenec;12"_s;
    // The double-click clears the whole field, type included, so the description is empty rather
    // than ";;".
    QTest::newRow("cleared") << 2 << u"Beruška"_s << u"3"_s << Gesture::DoubleClick
                             << u"řádek 2, sloupec 5: prázdné"_s << u""_s;
}

// The name says what the field is; the description is what will be saved, exactly as
// the status line shows it.
void TestAccessibility::fieldsAreReadAsPainted()
{
    QFETCH(int, fieldType);
    QFETCH(QString, unit);
    QFETCH(QString, count);
    QFETCH(Gesture, gesture);
    QFETCH(QString, name);
    QFETCH(QString, description);
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(fieldType);
    w.typeInto(u"cmbUnits"_s, unit);
    w.typeInto(u"txtUnitCount"_s, count);
    if (gesture == Gesture::Click)
        gui::clickCell(w.plac(), 2, 5);
    else
        gui::doubleClickCell(w.plac(), 2, 5);
    // Away and back, so that the status line shows the field as it ends.
    gui::pressAndRelease(Qt::Key_Left);
    // Keys go to the focused widget, so both steps rely on the map having the focus after the
    // click. This one returns from column 4 to column 5.
    gui::pressAndRelease(Qt::Key_Right);
    QAccessibleInterface *cell = mapTable(w.plac())->cellAt(2, 5);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->text(QAccessible::Description), description);
    // The status is the place, two spaces and the description. For the cleared field nothing
    // follows the spaces: "2×5  ".
    QCOMPARE(w.status(), u"2×5  "_s + description);
}

void TestAccessibility::textsNoPaintingWritesStillRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    QTest::newRow("units without a type")
        << u";Beruška;3"_s << u"řádek 1, sloupec 2: bez typu, Beruška 3"_s;
    // Separators alone do not make a field empty: ";;" reads "bez typu", whereas a text of no
    // characters reads "prázdné".
    QTest::newRow("no type, no units") << u";;"_s << u"řádek 1, sloupec 2: bez typu"_s;
    // A type number without a name of its own is read out as the number, so the user still learns
    // what the field holds.
    QTest::newRow("unknown type") << u"7;;"_s << u"řádek 1, sloupec 2: typ 7"_s;
    QTest::newRow("unit without a count")
        << u"1;Komár;"_s << u"řádek 1, sloupec 2: Bažina, Komár"_s;
    QTest::newRow("type alone, no separators") << u"0"_s << u"řádek 1, sloupec 2: Normál"_s;
}

// Whatever a cell holds, its name says so and its description hides nothing.
void TestAccessibility::textsNoPaintingWritesStillRead()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    MapGrid grid;
    // setText names no cell, so the current cell has to be chosen first for the text to land in
    // row 1, column 2.
    grid.setCurrentCell(1, 2);
    grid.setText(text);
    QAccessibleInterface *cell = mapTable(grid)->cellAt(1, 2);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->text(QAccessible::Description), text);
}

void TestAccessibility::hiddenHeadersCountAsTheCellsDo_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("rowHeader");
    QTest::addColumn<QString>("colHeader");

    // Fields count from 0, so the last of ten is 9. Qt numbers headers from 1 by default, which
    // would make a screen reader contradict the cell's own name.
    QTest::newRow("first field") << 0 << 0 << u"0"_s << u"0"_s;
    QTest::newRow("row 2, column 5") << 2 << 5 << u"2"_s << u"5"_s;
    QTest::newRow("last field") << 9 << 9 << u"9"_s << u"9"_s;
}

void TestAccessibility::hiddenHeadersCountAsTheCellsDo()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, rowHeader);
    QFETCH(QString, colHeader);
    FormWindow w;
    QVERIFY(w.exposed());
    QAccessibleTableInterface *table = mapTable(w.plac());
    QAccessibleTableCellInterface *cell = table->cellAt(row, col)->tableCellInterface();
    QCOMPARE(cell->rowIndex(), row);
    QCOMPARE(cell->columnIndex(), col);
    // A screen reader can reach a header from the cell or ask the table for the row's or column's
    // description, so both ways must give the same number.
    QCOMPARE(cell->rowHeaderCells().value(0)->text(QAccessible::Name), rowHeader);
    QCOMPARE(cell->columnHeaderCells().value(0)->text(QAccessible::Name), colHeader);
    QCOMPARE(table->rowDescription(row), rowHeader);
    QCOMPARE(table->columnDescription(col), colHeader);
}

void TestAccessibility::currentCellIsFocusedOnlyWithTheMap()
{
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 4, 7);
    QCOMPARE(focusedCells(w.plac()), QStringList{u"4,7"_s});
    QVERIFY(gui::tabTo(w.box(u"txtName"_s)));
    // The map keeps its current cell while another widget has the focus, as the return to "4,7"
    // below shows, but no cell may claim the focus in the meantime.
    QCOMPARE(focusedCells(w.plac()), QStringList());
    QVERIFY(gui::tabTo(w.plac()));
    QCOMPARE(focusedCells(w.plac()), QStringList{u"4,7"_s});
}

// The map tells a screen reader to reread a cell's name and description when its model
// says they changed, so painting must say so.
void TestAccessibility::paintingACellChangesItsNameAndDescription()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(3);
    const QAbstractItemModel &model = *w.plac().model();
    // The spy must exist before the click, or it would miss the signals that painting sends.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    gui::clickCell(w.plac(), 6, 1);
    const QModelIndex cell = model.index(6, 1);
    // Painting may send several signals, and one that fits is enough. It must start and end at
    // this very cell and list both roles: a signal for a wider range, or one with an empty list of
    // roles, does not count here.
    const bool renamed = std::ranges::any_of(changed, [&](const QList<QVariant> &signal) {
        return signal[0].toModelIndex() == cell && signal[1].toModelIndex() == cell &&
               signal[2].value<QList<int>>().contains(Qt::AccessibleTextRole) &&
               signal[2].value<QList<int>>().contains(Qt::AccessibleDescriptionRole);
    });
    QVERIFY(renamed);
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(&w.plac())->tableInterface();
    QCOMPARE(table->cellAt(6, 1)->text(QAccessible::Name), u"řádek 6, sloupec 1: Nedobytné"_s);
    QCOMPARE(table->cellAt(6, 1)->text(QAccessible::Description), u"3;;"_s);
}

void TestAccessibility::statusLineTellsTheCurrentField()
{
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 4, 7);
    // Type 0 is selected from the start, so the click itself paints the field and the line shows
    // "0;;" after the place.
    QCOMPARE(accessibleName(&w.find<QLabel>(u"lblStatus"_s)), u"4×7  0;;"_s);
}

void TestAccessibility::mainWindowIsAWindow()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w.form);
    QCOMPARE(window->role(), QAccessible::Window);
    // No file is opened in this test, so "svet.xml" is the name that a new window carries from the
    // start.
    QCOMPARE(window->text(QAccessible::Name), u"svet.xml – Orvanta"_s);
}

// Supplies main with the QApplication that the widgets need. The moc file is included after the
// class because Q_OBJECT stands in a source file, not in a header.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
