#include "form_window.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : u"(none)"_s;
}

// What a screen reader can say for a control: its name and the names of the labels
// related to it. (On Linux, Qt names an editable list by its text and leaves its label
// to the relation.)
QStringList spokenNames(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    QStringList names{accessible->text(QAccessible::Name)};
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
        names << label->text(QAccessible::Name).trimmed();
    return names;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void boxesAreNamedByTheirLabels_data();
    void boxesAreNamedByTheirLabels();
    void listsAreNamedByTheirLabelsNotTheirText_data();
    void listsAreNamedByTheirLabelsNotTheirText();
    void openButtonTellsItsShortcut();
    void palettePicturesAreNamedByFieldType();
    void focusedMapCarriesTheName();
    void palettePicturesAreCheckedWhenSelected();
    void cellsTellTheirPlaceAndContent();
    void paintingACellChangesItsName();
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
    QTest::newRow("map") << u"plac"_s << u"Mapa světa"_s;
}

void TestAccessibility::boxesAreNamedByTheirLabels()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    FormWindow w;
    QVERIFY(w.exposed());
    const QStringList spoken = spokenNames(&w.find<QWidget>(control));
    QVERIFY2(spoken.contains(name), qPrintable(spoken.join(u" | "_s)));
}

void TestAccessibility::listsAreNamedByTheirLabelsNotTheirText_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("width") << u"cmbSirka"_s << u"Šířka:"_s << u"10"_s;
    QTest::newRow("height") << u"cmbVyska"_s << u"Výška:"_s << u"10"_s;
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
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), value);
}

void TestAccessibility::openButtonTellsItsShortcut()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QAccessibleInterface *button =
        QAccessible::queryAccessibleInterface(&w.find<QWidget>(u"cmdOpen"_s));
    QCOMPARE(button->text(QAccessible::Description), u"Otevřít svět ze souboru (Ctrl+O)"_s);
    QVERIFY(button->actionInterface());
    QCOMPARE(
        button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{u"Ctrl+O"_s});
}

void TestAccessibility::palettePicturesAreNamedByFieldType()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const QStringList names{u"Normál"_s, u"Bažina"_s, u"Skála"_s, u"Nedobytné"_s};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(accessibleName(&w.picture(i)), names[i]);
}

void TestAccessibility::focusedMapCarriesTheName()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(gui::focused());
    QCOMPARE(focused->role(), QAccessible::Table);
    QCOMPARE(focused->text(QAccessible::Name), u"Mapa světa"_s);
}

void TestAccessibility::palettePicturesAreCheckedWhenSelected()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QCOMPARE(w.checkedPictures(), u"1000"_s);
    w.selectFieldType(2);
    QCOMPARE(w.checkedPictures(), u"0010"_s);
    gui::click(w.picture(1), {5, 5}, Qt::RightButton);
    QCOMPARE(w.checkedPictures(), u"0010"_s);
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
    QCOMPARE(table->cellAt(2, 5)->text(QAccessible::Name), u"řádek 2, sloupec 5: 2;;"_s);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), u"řádek 0, sloupec 0: prázdné"_s);
}

// The map tells a screen reader to reread a cell's name when its model says the name
// changed, so painting must say so.
void TestAccessibility::paintingACellChangesItsName()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(3);
    const QAbstractItemModel &model = *w.plac().model();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    gui::clickCell(w.plac(), 6, 1);
    const QModelIndex cell = model.index(6, 1);
    const bool renamed = std::ranges::any_of(changed, [&](const QList<QVariant> &signal) {
        return signal[0].toModelIndex() == cell && signal[1].toModelIndex() == cell &&
               signal[2].value<QList<int>>().contains(Qt::AccessibleTextRole);
    });
    QVERIFY(renamed);
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(&w.plac())->tableInterface();
    QCOMPARE(table->cellAt(6, 1)->text(QAccessible::Name), u"řádek 6, sloupec 1: 3;;"_s);
}

void TestAccessibility::statusLineTellsTheCurrentField()
{
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 4, 7);
    QCOMPARE(accessibleName(&w.find<QLabel>(u"lblStatus"_s)), u"4×7  0;;"_s);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
