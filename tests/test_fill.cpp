// Filling an area: Shift+click on a field, or Shift+Space or Shift+Enter on the current
// one, paints every field joined to it through sides of fields with the same text, as
// one step of the history.

#include "cell_text.h"
#include "form_window.h"
#include "window_state.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A map drawn a row to a string, a letter to a field: '.' untouched, 'w' a wall of rock,
// 'b' a swamp with three beetles, 'B' the same with the count "03", 'k' the paint that
// every fill below lays (Normál with two mosquitoes).
QString textOf(QChar field)
{
    switch (field.unicode()) {
    case 'w':
        return u"2;;"_s;
    case 'b':
        return u"1;Beruška;3"_s;
    case 'B':
        return u"1;Beruška;03"_s;
    case 'k':
        return u"0;Komár;2"_s;
    default:
        return {};
    }
}

QColor colourOf(QChar field)
{
    switch (field.unicode()) {
    case 'w':
        return QColor(120, 120, 120);
    case 'b':
    case 'B':
        return QColor(160, 110, 0);
    case 'k':
        return QColor(90, 150, 40);
    default:
        return QColor(255, 255, 255);
    }
}

QList<QString> textsOf(const QStringList &map)
{
    QList<QString> texts;
    for (const QString &row : map) {
        for (QChar field : row)
            texts << textOf(field);
    }
    return texts;
}

// Every field's text and colour as the picture shows it, against the drawn map.
void checkMap(const FormWindow &w, const QStringList &map)
{
    const MapSeen seen(w.plac());
    QCOMPARE(seen.texts, textsOf(map));
    QList<QRgb> colours;
    for (const QString &row : map) {
        for (QChar field : row)
            colours << colourOf(field).rgb();
    }
    QCOMPARE(seen.colours, colours);
}

void checkCurrent(const FormWindow &w, QPoint field)
{
    QCOMPARE(QPoint(w.plac().Col(), w.plac().Row()), field);
    QCOMPARE(w.status(), u"%1×%2  "_s.arg(field.y()).arg(field.x()) + w.plac().Text());
}

// The fills below, from a field given as (column, row).
using Fill = std::function<void(FormWindow &, QPoint)>;

} // namespace

Q_DECLARE_METATYPE(Fill)

class TestFill : public QObject
{
    Q_OBJECT

private slots:
    void fillPaintsTheArea_data();
    void fillPaintsTheArea();
    void eachWayFills_data();
    void eachWayFills();
    void screenReaderHearsEveryFilledField();
};

void TestFill::fillPaintsTheArea_data()
{
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QString>("paint"); // the palette: "type;unit;count"
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<bool>("step");

    const QString k = u"0;Komár;2"_s;
    QTest::newRow("an empty map")
        << QStringList{u"....."_s, u"....."_s, u"....."_s, u"....."_s, u"....."_s} << QPoint(2, 2)
        << k << QStringList{u"kkkkk"_s, u"kkkkk"_s, u"kkkkk"_s, u"kkkkk"_s, u"kkkkk"_s} << true;
    QTest::newRow("a corner closed by a wall")
        << QStringList{u"..w.."_s, u"..w.."_s, u"www.."_s, u"....."_s, u"....."_s} << QPoint(0, 1)
        << k << QStringList{u"kkw.."_s, u"kkw.."_s, u"www.."_s, u"....."_s, u"....."_s} << true;
    QTest::newRow("the wall itself")
        << QStringList{u"..w.."_s, u"..w.."_s, u"www.."_s, u"....."_s, u"....."_s} << QPoint(2, 2)
        << k << QStringList{u"..k.."_s, u"..k.."_s, u"kkk.."_s, u"....."_s, u"....."_s} << true;
    QTest::newRow("a wall with a gap")
        << QStringList{u"..w.."_s, u"....."_s, u"www.."_s, u"....."_s, u"....."_s} << QPoint(0, 0)
        << k << QStringList{u"kkwkk"_s, u"kkkkk"_s, u"wwwkk"_s, u"kkkkk"_s, u"kkkkk"_s} << true;
    QTest::newRow("neighbours only at the corners")
        << QStringList{u"b.b.."_s, u".b..."_s, u"b.b.."_s, u"....."_s, u"....."_s} << QPoint(1, 1)
        << k << QStringList{u"b.b.."_s, u".k..."_s, u"b.b.."_s, u"....."_s, u"....."_s} << true;
    QTest::newRow("the same content")
        << QStringList{u"bbw.."_s, u"bbw.."_s, u"www.."_s, u"....."_s, u"....."_s} << QPoint(1, 0)
        << u"1;Beruška;3"_s
        << QStringList{u"bbw.."_s, u"bbw.."_s, u"www.."_s, u"....."_s, u"....."_s} << false;
    QTest::newRow("counts that differ only in a leading zero")
        << QStringList{u"bbB.."_s, u"bB..."_s, u"Bb..."_s, u"....."_s, u"....."_s} << QPoint(0, 0)
        << k << QStringList{u"kkB.."_s, u"kB..."_s, u"Bb..."_s, u"....."_s, u"....."_s} << true;
}

// Before the fill, a double-click on the untouched field at the bottom right makes a step
// that changes nothing a person sees; the first Ctrl+Z then shows whether the fill made
// a step of its own, by the field it makes current.
void TestFill::fillPaintsTheArea()
{
    QFETCH(QStringList, map);
    QFETCH(QPoint, from);
    QFETCH(QString, paint);
    QFETCH(QStringList, filled);
    QFETCH(bool, step);
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(w.openMap(5, 5, textsOf(map)));
    const auto [type, unit, count] = splitCellText(paint);
    w.choosePaint(type.toInt(), unit, count);
    gui::doubleClickCell(w.plac(), 4, 4);
    checkMap(w, map);
    gui::shiftClickCell(w.plac(), from.y(), from.x());
    checkMap(w, filled);
    checkCurrent(w, from);
    undo(w);
    checkMap(w, map);
    checkCurrent(w, step ? from : QPoint(4, 4));
    redo(w);
    checkMap(w, filled);
    checkCurrent(w, step ? from : QPoint(4, 4));
    pressKeys(w, Qt::CTRL | Qt::Key_Z, 2);
    checkMap(w, map);
}

void TestFill::eachWayFills_data()
{
    QTest::addColumn<Fill>("fill");

    QTest::newRow("Shift+click") << Fill(
        [](FormWindow &w, QPoint field) { gui::shiftClickCell(w.plac(), field.y(), field.x()); });
    for (const auto &[name, key] :
         {std::pair(u"Shift+Space"_s, Qt::Key_Space), std::pair(u"Shift+Enter"_s, Qt::Key_Return),
          std::pair(u"Shift+keypad Enter"_s, Qt::Key_Enter)}) {
        QTest::newRow(qPrintable(name)) << Fill([key](FormWindow &w, QPoint field) {
            const Qt::KeyboardModifiers keypad =
                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QVERIFY(gui::tabTo(w.plac())); // at the first field, where the open left it
            for (int i = 0; i < field.y(); ++i)
                gui::pressAndRelease(Qt::Key_Down);
            for (int i = 0; i < field.x(); ++i)
                gui::pressAndRelease(Qt::Key_Right);
            QWindow *window = gui::windowOf(w.form);
            QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyClick(window, key, Qt::ShiftModifier | keypad);
            QTest::keyRelease(window, Qt::Key_Shift);
        });
    }
}

// The region right of a wall, filled from its middle, and taken back by one Ctrl+Z.
void TestFill::eachWayFills()
{
    QFETCH(Fill, fill);
    const QStringList map{u".w..."_s, u".w..."_s, u".w..."_s, u".wwww"_s, u"....."_s};
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(w.openMap(5, 5, textsOf(map)));
    w.choosePaint(0, u"Komár"_s, u"2"_s);
    fill(w, QPoint(3, 1));
    checkMap(w, {u".wkkk"_s, u".wkkk"_s, u".wkkk"_s, u".wwww"_s, u"....."_s});
    checkCurrent(w, QPoint(3, 1));
    undo(w);
    checkMap(w, map);
    checkCurrent(w, QPoint(3, 1));
}

// A screen reader is told each filled field's new name and description, as for a paint,
// and no other field's.
void TestFill::screenReaderHearsEveryFilledField()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(w.openMap(3, 3, textsOf({u".w."_s, u"ww."_s, u"..."_s})));
    w.choosePaint(1, u"Beruška"_s, u"3"_s);
    const QAbstractItemModel &model = *w.plac().model();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    gui::shiftClickCell(w.plac(), 2, 0);
    QStringList told; // "row,column"
    for (const QList<QVariant> &change : changed) {
        QCOMPARE(change[0].toModelIndex(), change[1].toModelIndex());
        QVERIFY(change[2].value<QList<int>>().contains(Qt::AccessibleTextRole));
        QVERIFY(change[2].value<QList<int>>().contains(Qt::AccessibleDescriptionRole));
        told << u"%1,%2"_s.arg(change[0].toModelIndex().row())
                    .arg(change[0].toModelIndex().column());
    }
    told.sort();
    QCOMPARE(told, QStringList({u"0,2"_s, u"1,2"_s, u"2,0"_s, u"2,1"_s, u"2,2"_s}));
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(&w.plac())->tableInterface();
    QCOMPARE(table->cellAt(0, 2)->text(QAccessible::Name),
             u"řádek 0, sloupec 2: Bažina, Beruška 3"_s);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), u"řádek 0, sloupec 0: prázdné"_s);
}

QTEST_MAIN(TestFill)
#include "test_fill.moc"
