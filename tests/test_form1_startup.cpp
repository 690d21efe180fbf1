/*
 * Drives the main form as a user would, with keys, clicks, pastes and wheel turns, and checks what
 * its boxes, lists, buttons and map grid then show. Each test builds a FormWindow of its own, so
 * no text, size or painted field carries over from one to the next. The tests come in three
 * groups: the start state and layout, what the text boxes accept, and how the two size lists
 * resize the map. Data-driven tests take their rows from the slot of the same name ending in
 * _data, and two of them share their columns and their body through private helpers.
 */
#include "form_window.h"
#include "map/map_grid.h"
#include "screen_pixels.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Keeps the list's own order and any duplicates, so comparing the result with an expected list
// also catches a moved, repeated or added entry.
QStringList itemsOf(const QComboBox &list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// The texts both size lists must offer: "3" to "15", thirteen entries, ascending. A step down in a
// list therefore enlarges the map by one.
QStringList mapSides()
{
    QStringList sides;
    for (int n = 3; n <= 15; ++n)
        sides << QString::number(n);
    return sides;
}

// Counts the wheel events that reach the object it watches.
struct WheelCounter : QObject
{
    // Raised by one for each wheel event and by nothing for other events, because the comparison
    // adds as 0 or 1.
    int wheels = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counting must not disturb what is counted: returning false lets the event go on to the
        // watched object as if no filter were there.
        wheels += event->type() == QEvent::Wheel;
        return false;
    }
};

// Needs a grid of at least two columns. A failed comparison ends only this helper: the test is
// marked as failed, but the calling method carries on with its next line.
void expectColumnsOf250Twips(const MapGrid &grid)
{
    for (int c = 0; c < grid.Cols(); ++c)
        QCOMPARE(grid.cellRect(0, c).width(), grid.cellRect(0, 0).width());
    // The distance between two left edges is measured, not the width of one cell, so whatever
    // separates the cells counts too. 250 twips make 16.67 pixels, which rounds to 17.
    QCOMPARE(grid.cellRect(0, 1).left() - grid.cellRect(0, 0).left(), 17); // 250 / 15
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// run as a test: it fills the table for the slot it is named after, which then runs once for each
// row.
class TestForm1Startup : public QObject
{
    Q_OBJECT

private slots:
    void showsTheStartState();
    void boxesShowTheirTextsAndTakeTheirLimits_data();
    void boxesShowTheirTextsAndTakeTheirLimits();
    void limitsCountCharactersAsSeen_data();
    void limitsCountCharactersAsSeen();
    void unitBoxesRefuseTheSeparator_data();
    void unitBoxesRefuseTheSeparator();
    void pastedTextEndsAtItsFirstLineBreak_data();
    void pastedTextEndsAtItsFirstLineBreak();
    void textStandsAtTheTopOfItsBox_data();
    void textStandsAtTheTopOfItsBox();
    void windowIsFixed();
    void controlsStayInsideTheirContainers();
    void buttonsStandInFreeSpace_data();
    void buttonsStandInFreeSpace();
    void tabOrderFollowsTheTabIndices();
    void choosingFromTheListResizes();
    void typedSizesDoNotResize_data();
    void typedSizesDoNotResize();
    void stepsStartFromTheShownText_data();
    void stepsStartFromTheShownText();
    void wheelStepsOnlyAFocusedList_data();
    void wheelStepsOnlyAFocusedList();
    void shrinkingDropsAndGrowingAddsEmptyCells();
    void largestMapFitsWithoutScrollBars();
    void gridShowsItsToolTip();

private:
    // Private, but not slots, so Qt Test does not run them as tests. They work only when called
    // from a _data slot and from its test, in that order.
    void addEntryColumns();
    void entersAsTheDataSays();
};

// Pins what later tests take for granted: a map of 10 by 10 with empty fields, both size lists at
// "10", and the focus on the grid.
void TestForm1Startup::showsTheStartState()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const MapGrid &grid = w.plac();
    QCOMPARE(grid.Rows(), 10);
    QCOMPARE(grid.Cols(), 10);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c)
            QCOMPARE(grid.TextMatrix(r, c), QString());
    }
    expectColumnsOf250Twips(grid);
    for (const QString &name : {u"cmbSirka"_s, u"cmbVyska"_s}) {
        QCOMPARE(w.list(name).currentText(), u"10"_s);
        QCOMPARE(itemsOf(w.list(name)), mapSides());
    }
    QComboBox &units = w.list(u"cmbUnits"_s);
    QCOMPARE(units.currentText(), QString());
    // The order counts as well as the names, and the first entry is an empty one, which is also
    // what the list shows at the start.
    QCOMPARE(itemsOf(units), QStringList({u""_s, u"Beruška"_s, u"Chrobák"_s, u"Vosička"_s,
                                          u"Komár"_s, u"Hovado"_s, u"Šváb"_s}));
    QCOMPARE(w.box(u"txtUnitCount"_s).text(), u"0"_s);
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Normál"_s);
    QCOMPARE(w.caption(u"Label7"_s), u"Orvanta 0.1"_s);
    QCOMPARE(w.caption(u"Label6"_s), u"© 2026 Orvanta"_s);
    QCOMPARE(w.status(), u"Informace o políčku: "_s);
    QCOMPARE(gui::focused(), &grid);
}

// The control may be a plain box or the edit line of a list, since the test reaches both through
// w.field(). The limits count characters.
void TestForm1Startup::boxesShowTheirTextsAndTakeTheirLimits_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("maxLength"); // 0: no limit

    QTest::newRow("txtName") << u"txtName"_s << u"svet"_s << 20;
    QTest::newRow("cmbSirka") << u"cmbSirka"_s << u"10"_s << 0;
    QTest::newRow("cmbVyska") << u"cmbVyska"_s << u"10"_s << 0;
    QTest::newRow("txtSpeed") << u"txtSpeed"_s << u"3"_s << 1;
    QTest::newRow("txtLimit") << u"txtLimit"_s << u"4"_s << 2;
    QTest::newRow("txtAutor") << u"txtAutor"_s << u""_s << 0;
    QTest::newRow("txtPopis") << u"txtPopis"_s << u""_s << 0;
    QTest::newRow("txtMin") << u"txtMin"_s << u"0"_s << 3;
    QTest::newRow("txtMax") << u"txtMax"_s << u"100"_s << 3;
    QTest::newRow("txtUnitCount") << u"txtUnitCount"_s << u"0"_s << 5;
    QTest::newRow("cmbUnits") << u"cmbUnits"_s << u""_s << 0;
}

void TestForm1Startup::boxesShowTheirTextsAndTakeTheirLimits()
{
    QFETCH(QString, control);
    QFETCH(QString, initial);
    QFETCH(int, maxLength);
    FormWindow w;
    QVERIFY(w.exposed());
    QCOMPARE(w.field(control).text(), initial);
    if (maxLength > 0) {
        // With 24 digits the input is longer than the largest limit in the table, 20, so every
        // limited box has to cut it. A limit of 3 must leave "123". Digits take one QChar each, so
        // left() counts the same characters as the box does.
        const QString typed = u"123456789012345678901234"_s;
        w.typeInto(control, typed);
        QCOMPARE(w.field(control).text(), typed.left(maxLength));
    } else {
        // Beyond the toolkit's usual 32767 characters: a description pasted from a document.
        const QString pasted(40000, u'x');
        w.pasteInto(control, pasted);
        QCOMPARE(w.field(control).text(), pasted);
        // One more key after the paste shows that typing, too, goes on past that length, and that
        // the cursor stands at the end of the pasted text.
        gui::typeText(u"ž"_s);
        QCOMPARE(w.field(control).text(), pasted + u"ž"_s);
    }
}

// The names and types here must match the QFETCH lines in entersAsTheDataSays(), and the columns
// must exist before the first newRow().
void TestForm1Startup::addEntryColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("paste"); // else typed, one key for each character
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
}

// Types or pastes the row's input into its control, over what it held, and compares.
void TestForm1Startup::entersAsTheDataSays()
{
    // QFETCH reads the row of the test that is running, so it works from a helper as well as from
    // the test slot itself.
    QFETCH(QString, control);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    FormWindow w;
    QVERIFY(w.exposed());
    if (paste)
        w.pasteInto(control, input);
    else
        w.typeInto(control, input);
    QCOMPARE(w.field(control).text(), shown);
}

// The limit counts whole characters as a reader sees them, not UTF-16 units. An emoji here takes
// two units, so a limit of 1 in txtSpeed must still hold one, and a cut must never leave half a
// pair behind.
void TestForm1Startup::limitsCountCharactersAsSeen_data()
{
    addEntryColumns();

    QTest::newRow("emoji pasted into Rychlost") << u"txtSpeed"_s << true << u"🐞"_s << u"🐞"_s;
    QTest::newRow("emoji typed into Rychlost") << u"txtSpeed"_s << false << u"🐞"_s << u"🐞"_s;
    QTest::newRow("second emoji pasted is cut whole") << u"txtSpeed"_s << true << u"🐞🐞"_s << u"🐞"_s;
    // With a limit of 2, the digit and the first emoji fill the box, although together they take
    // three units. The second emoji must leave no trace.
    QTest::newRow("emoji typed past the limit is refused whole")
        << u"txtLimit"_s << false << u"5🐞🐞"_s << u"5🐞"_s;
    QTest::newRow("pasted past the limit, cut before the pair")
        << u"txtLimit"_s << true << u"5🐞🐞"_s << u"5🐞"_s;
    QTest::newRow("emoji typed after a Devanagari letter")
        << u"txtLimit"_s << false << u"क😀😀"_s << u"क😀"_s;
    // The letter and its combining accent are two code points but one character, so under the
    // limit of 1 both stay and only the "x" is cut.
    QTest::newRow("letter with a combining accent is one character")
        << u"txtSpeed"_s << true << u"e\u0301x"_s << u"e\u0301"_s;
    // Six are pasted and five stay, which is ten UTF-16 units in a box with a limit of 5.
    QTest::newRow("five emoji in the unit count")
        << u"txtUnitCount"_s << true << u"🐞🐜🐝🦗🪲🕷"_s << u"🐞🐜🐝🦗🪲"_s;
    // The expected text has exactly 20 characters, blanks included: 9 + 1 + 3 + 1 + 4 + 1 + 1.
    QTest::newRow("Czech letters typed into Jméno")
        << u"txtName"_s << false << u"Žluťoučký kůň úpěl ďábelské"_s << u"Žluťoučký kůň úpěl ď"_s;
}

void TestForm1Startup::limitsCountCharactersAsSeen()
{
    entersAsTheDataSays();
}

// A field's text divides its parts at ";", so the unit list and the count never hold
// one: a typed ";" is refused, a pasted text ends before it. Other boxes keep it.
void TestForm1Startup::unitBoxesRefuseTheSeparator_data()
{
    addEntryColumns();
    // Typing and pasting differ on purpose in these rows. Typed, only the ";" is lost and the next
    // keys still arrive, giving "Beru"; pasted, everything from the ";" on is dropped, giving
    // "Be".
    QTest::newRow("typed into the unit list") << u"cmbUnits"_s << false << u"Be;ru"_s << u"Beru"_s;
    QTest::newRow("pasted into the unit list") << u"cmbUnits"_s << true << u"Be;ru"_s << u"Be"_s;
    // Nothing stands before the separator, so nothing is pasted.
    QTest::newRow("pasted first into the unit list")
        << u"cmbUnits"_s << true << u";Pavouk"_s << u""_s;
    // Only the separator is filtered out: a blank at the end stays in the text as typed.
    QTest::newRow("a unit with a trailing blank")
        << u"cmbUnits"_s << false << u"Komár "_s << u"Komár "_s;
    QTest::newRow("typed into Počet") << u"txtUnitCount"_s << false << u"5;1"_s << u"51"_s;
    QTest::newRow("pasted into Počet") << u"txtUnitCount"_s << true << u"5;1"_s << u"5"_s;
    QTest::newRow("typed into Popis") << u"txtPopis"_s << false << u"a;b"_s << u"a;b"_s;
    QTest::newRow("pasted into Jméno") << u"txtName"_s << true << u"a;b"_s << u"a;b"_s;
}

void TestForm1Startup::unitBoxesRefuseTheSeparator()
{
    entersAsTheDataSays();
}

// Six kinds of line break are crossed with three controls, two of which also refuse ";", so the
// cut at a break is checked together with that filter. Two single rows add a break at the very
// start and a text with several breaks.
void TestForm1Startup::pastedTextEndsAtItsFirstLineBreak_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    const QList<std::pair<const char *, QString>> breaks{{"LF", u"\n"_s},
                                                         {"CR LF", u"\r\n"_s},
                                                         {"CR", u"\r"_s},
                                                         {"NEL", u"\u0085"_s},
                                                         {"line separator", u"\u2028"_s},
                                                         {"paragraph separator", u"\u2029"_s}};
    // addRow() formats its name as printf does, which gives each of the 18 combinations a name of
    // its own in the test log.
    for (const auto &[name, lineBreak] : breaks) {
        QTest::addRow("Popis, %s", name)
            << u"txtPopis"_s << u"line1"_s + lineBreak + u"line2"_s << u"line1"_s;
        QTest::addRow("unit list, %s", name)
            << u"cmbUnits"_s << u"Beruška"_s + lineBreak + u"Komár"_s << u"Beruška"_s;
        QTest::addRow("Počet, %s", name)
            << u"txtUnitCount"_s << u"12"_s + lineBreak + u"34"_s << u"12"_s;
    }
    QTest::newRow("break first") << u"txtPopis"_s << u"\nline2"_s << u""_s;
    QTest::newRow("two breaks") << u"txtAutor"_s << u"a\nb\nc"_s << u"a"_s;
}

void TestForm1Startup::pastedTextEndsAtItsFirstLineBreak()
{
    QFETCH(QString, control);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    FormWindow w;
    QVERIFY(w.exposed());
    w.pasteInto(control, pasted);
    QCOMPARE(w.field(control).text(), shown);
}

void TestForm1Startup::textStandsAtTheTopOfItsBox_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("height"); // pixels: the box's twips / 15

    QTest::newRow("txtName") << u"txtName"_s << 19;
    QTest::newRow("txtUnitCount") << u"txtUnitCount"_s << 19;
    QTest::newRow("txtMin") << u"txtMin"_s << 19;
    QTest::newRow("txtMax") << u"txtMax"_s << 19;
    QTest::newRow("txtAutor") << u"txtAutor"_s << 19;
    QTest::newRow("txtSpeed") << u"txtSpeed"_s << 19;
    QTest::newRow("txtLimit") << u"txtLimit"_s << 19;
    QTest::newRow("txtPopis") << u"txtPopis"_s << 49;
}

// A box shows its one line at the top, under the frame's margin: the text starts within
// the top 40 % of a line-high box (285 twips, 19 pixels) and ends inside that line, also
// in the description box, which a centred line would cross near its middle.
void TestForm1Startup::textStandsAtTheTopOfItsBox()
{
    QFETCH(QString, control);
    QFETCH(int, height);
    FormWindow w;
    QVERIFY(w.exposed());
    w.typeInto(control, u"8"_s);
    gui::pressAndRelease(Qt::Key_Tab); // on to the next box, so that no cursor blinks here
    QLineEdit &box = w.box(control);
    QCOMPARE(box.height(), height);
    const QImage shot = screen::shot(box);
    const int frame = 3; // the box's frame and margin
    // The frame is left out of the searched area, because its lines would count as ink and hide
    // where the text begins.
    const auto [top, bottom] =
        screen::inkRows(shot, shot.rect().adjusted(frame, frame, -frame, -frame));
    const QString rows = u"text from row %1 to %2 of %3"_s.arg(top).arg(bottom).arg(shot.height());
    // This has to be checked as well as the limits below: a negative top means that no ink was
    // found, and it would pass the next comparison. In integers 19 * 4 / 10 is 7, so the text must
    // start at row 6 or higher up, and end at row 18 at the latest.
    QVERIFY2(top >= 0, "no text");
    QVERIFY2(top < 19 * 4 / 10, qPrintable(rows));
    QVERIFY2(bottom < 19, qPrintable(rows));
}

void TestForm1Startup::windowIsFixed()
{
    FormWindow w;
    QCOMPARE(w.form.windowHandle()->title(), u"svet.xml – Orvanta"_s);
    QCOMPARE(w.form.size(), QSize(579, 373));
    // Equal minimum and maximum sizes are what keeps the window from being resized; the two flags
    // below take away the other ways to change its size from the title bar.
    QCOMPARE(w.form.minimumSize(), w.form.maximumSize());
    QVERIFY(!(w.form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w.form.windowIcon().isNull());
}

// Searches the whole tree, so a control inside a frame is measured against that frame and not
// against the window. geometry() is given in the parent's coordinates, which is why it can be
// compared with the parent's rect() directly.
void TestForm1Startup::controlsStayInsideTheirContainers()
{
    FormWindow w;
    for (QWidget *control : w.form.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"_s))
            continue; // the parts that standard controls are made of
        const QWidget *container = control->parentWidget();
        QVERIFY2(container->rect().contains(control->geometry()),
                 qPrintable(control->objectName()));
    }
}

// The places are twips divided by 15: 6600 / 15 = 440, 3720 / 15 = 248, 975 / 15 = 65 and 285 / 15
// = 19. The first button ends at 248 + 19 = 267, which leaves five pixels above the second at 272.
void TestForm1Startup::buttonsStandInFreeSpace_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Otevřít") << u"cmdOpen"_s << QRect(440, 248, 65, 19) // 6600, 3720, 975, 285
                             << u"Otevřít…"_s;
    QTest::newRow("Uložit jako") << u"cmdSaveAs"_s << QRect(440, 272, 81, 19) // 6600, 4080, 1215
                                 << u"Uložit jako…"_s;
}

// Below the description and beside the picture: no other control moved to make room.
void TestForm1Startup::buttonsStandInFreeSpace()
{
    QFETCH(QString, button);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    FormWindow w;
    QVERIFY(w.exposed());
    const auto &shown = w.find<QPushButton>(button);
    // The checks below rely on this: only when the form itself is the parent do the button's
    // coordinates compare with the form's rectangle and with those of its other direct children.
    QCOMPARE(shown.parentWidget(), &w.form);
    QCOMPARE(shown.geometry(), place);
    QCOMPARE(shown.text(), caption);
    // The caption whole, within the button's margins.
    const int margin = shown.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &shown);
    QVERIFY2(shown.fontMetrics().horizontalAdvance(caption) + margin <= shown.width(),
             qPrintable(caption));
    QVERIFY(w.form.rect().contains(shown.geometry()));
    // Direct children only, because deeper controls have coordinates relative to their own
    // containers. The button is left out, as it would intersect itself.
    for (const QWidget *control : w.form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control != &shown)
            QVERIFY2(!control->geometry().intersects(shown.geometry()),
                     qPrintable(control->objectName()));
    }
}

// Each name is noted before Tab is pressed, so the first entry is where the focus starts. After 19
// stops and 19 presses the focus must be back on the grid, which proves that the round is closed
// and has no further stop.
void TestForm1Startup::tabOrderFollowsTheTabIndices()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QStringList order;
    for (int i = 0; i < 19; ++i) {
        QWidget *focus = gui::focused();
        // The focus may sit on an unnamed inner part, such as the edit line of a list; climbing to
        // the nearest named parent gives the control it belongs to.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        order << focus->objectName();
        gui::pressAndRelease(Qt::Key_Tab);
    }
    QCOMPARE(order,
             QStringList({u"plac"_s, u"imgField0"_s, u"imgField1"_s, u"imgField2"_s, u"imgField3"_s,
                          u"cmbVyska"_s, u"cmbSirka"_s, u"cmbUnits"_s, u"txtUnitCount"_s,
                          u"txtName"_s, u"cmdSave"_s, u"txtSpeed"_s, u"txtLimit"_s, u"txtAutor"_s,
                          u"txtMin"_s, u"txtMax"_s, u"txtPopis"_s, u"cmdOpen"_s, u"cmdSaveAs"_s}));
    QCOMPARE(gui::focused(), &w.plac());
}

void TestForm1Startup::choosingFromTheListResizes()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // The two lists are changed in turn to show that each sets its own side: cmbSirka the columns,
    // cmbVyska the rows.
    w.choose(u"cmbSirka"_s, u"12"_s);
    QCOMPARE(w.plac().Cols(), 12);
    w.choose(u"cmbVyska"_s, u"3"_s);
    QCOMPARE(w.plac().Rows(), 3);
    expectColumnsOf250Twips(w.plac());

    // The click gives the list the focus, so that the arrow key reaches it. Down moves from the
    // chosen 12 to the next item, 13, and resizes at once, with no Enter.
    gui::click(*w.list(u"cmbSirka"_s).lineEdit());
    gui::pressAndRelease(Qt::Key_Down);
    QCOMPARE(w.list(u"cmbSirka"_s).currentText(), u"13"_s);
    QCOMPARE(w.plac().Cols(), 13);
    gui::click(*w.list(u"cmbVyska"_s).lineEdit());
    // The height was set to 3, the first item, so Up has nowhere to go and the map must stay as it
    // is; Down then gives 4.
    gui::pressAndRelease(Qt::Key_Up);
    QCOMPARE(w.plac().Rows(), 3); // already the first item
    gui::pressAndRelease(Qt::Key_Down);
    QCOMPARE(w.plac().Rows(), 4);
    expectColumnsOf250Twips(w.plac());
}

void TestForm1Startup::typedSizesDoNotResize_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<Qt::Key>("confirm");

    QTest::newRow("width, Enter") << u"cmbSirka"_s << Qt::Key_Return;
    QTest::newRow("width, keypad Enter") << u"cmbSirka"_s << Qt::Key_Enter;
    QTest::newRow("width, Tab") << u"cmbSirka"_s << Qt::Key_Tab;
    QTest::newRow("height, Enter") << u"cmbVyska"_s << Qt::Key_Return;
    QTest::newRow("height, Tab") << u"cmbVyska"_s << Qt::Key_Tab;
}

void TestForm1Startup::typedSizesDoNotResize()
{
    QFETCH(QString, list);
    QFETCH(Qt::Key, confirm);
    FormWindow w;
    QVERIFY(w.exposed());
    QComboBox &box = w.list(list);
    // Two of the texts, "12" and "4", are items of the list and "99" is not, yet all are treated
    // alike: the map keeps both sides, the text stays as typed, and confirming it adds no item to
    // the list.
    for (const QString &typed : {u"12"_s, u"99"_s, u"4"_s}) {
        w.typeInto(list, typed);
        gui::pressAndRelease(confirm);
        QCOMPARE(w.plac().Rows(), 10);
        QCOMPARE(w.plac().Cols(), 10);
        QCOMPARE(itemsOf(box), mapSides());
        QCOMPARE(box.currentText(), typed);
    }
    // Choosing the same "12" that had no effect when typed does resize, so the typing has not left
    // the list deaf to a real choice.
    w.choose(list, u"12"_s);
    QCOMPARE(list == u"cmbSirka"_s ? w.plac().Cols() : w.plac().Rows(), 12);
}

// Down, or the wheel towards the user, goes to the next item and a larger size; Up, or the wheel
// away, to a smaller one. The size column is the side of the map after the step, starting from 10.
void TestForm1Startup::stepsStartFromTheShownText_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("typed"); // in turn, with Tab between them
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("size");

    const QStringList none;
    QTest::newRow("Down at start") << u"cmbSirka"_s << none << u"Down"_s << 11;
    QTest::newRow("wheel towards the user at start")
        << u"cmbSirka"_s << none << u"wheel down"_s << 11;
    QTest::newRow("wheel away on the height") << u"cmbVyska"_s << none << u"wheel up"_s << 9;
    QTest::newRow("typed 12, Down") << u"cmbSirka"_s << QStringList{u"12"_s} << u"Down"_s << 13;
    QTest::newRow("typed 12, wheel")
        << u"cmbSirka"_s << QStringList{u"12"_s} << u"wheel down"_s << 13;
    // The step must count from the 6 now shown, giving 5. Counted from the earlier 14 it would
    // give 13, and from the map's size 9.
    QTest::newRow("typed 14, Tab, typed 6, Up")
        << u"cmbSirka"_s << QStringList{u"14"_s, u"6"_s} << u"Up"_s << 5;
    QTest::newRow("typed 14, Tab, typed 6, wheel")
        << u"cmbVyska"_s << QStringList{u"14"_s, u"6"_s} << u"wheel up"_s << 5;
    QTest::newRow("typed text that is no item, Up")
        << u"cmbVyska"_s << QStringList{u"abc"_s} << u"Up"_s << 9;
    // "99" is no item, so the step falls back on the map's 10 and gives 11. The 14 typed before it
    // must be forgotten: a step from there would give 15.
    QTest::newRow("typed 14, Tab, typed 99: from the map's size")
        << u"cmbSirka"_s << QStringList{u"14"_s, u"99"_s} << u"Down"_s << 11;
    // 15 is the last item, so there is no step to take, and since typing alone does not resize,
    // the map is still 10 wide.
    QTest::newRow("typed 15, Down past the last item")
        << u"cmbSirka"_s << QStringList{u"15"_s} << u"Down"_s << 10;
}

// Typed text never resizes, but a step after it starts from what the list shows.
void TestForm1Startup::stepsStartFromTheShownText()
{
    QFETCH(QString, list);
    QFETCH(QStringList, typed);
    QFETCH(QString, step);
    QFETCH(int, size);
    FormWindow w;
    QVERIFY(w.exposed());
    // Needed for the rows that type nothing: the keys go to the control with the focus, and the
    // wheel steps a list only while it has it.
    gui::click(w.field(list));
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (i > 0)
            gui::pressAndRelease(Qt::Key_Tab);
        w.typeInto(list, typed[i]);
    }
    QComboBox &box = w.list(list);
    if (step == u"Up"_s || step == u"Down"_s)
        gui::pressAndRelease(step == u"Up"_s ? Qt::Key_Up : Qt::Key_Down);
    else
        gui::wheel(box, step == u"wheel up"_s ? 1 : -1);
    const int shownSize = list == u"cmbSirka"_s ? w.plac().Cols() : w.plac().Rows();
    QCOMPARE(shownSize, size);
    // The other side is still 10, so the product shows that the step changed only the side of this
    // list.
    QCOMPARE(w.plac().Rows() * w.plac().Cols(), size * 10);
    // Left out where no step was taken: the map is then still at 10, while the list was last given
    // a typed 15.
    if (size != 10)
        QCOMPARE(box.currentText(), QString::number(size));
}

void TestForm1Startup::wheelStepsOnlyAFocusedList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("shown"); // after a notch away from the user

    // The shown value serves twice, as the text of the list and as the side of the map: 10 where
    // the wheel is passed on, 9 where it steps.
    QTest::newRow("width, pointer only over it") << u"cmbSirka"_s << false << u"10"_s;
    QTest::newRow("height, pointer only over it") << u"cmbVyska"_s << false << u"10"_s;
    QTest::newRow("width, focused") << u"cmbSirka"_s << true << u"9"_s;
    QTest::newRow("height, focused") << u"cmbVyska"_s << true << u"9"_s;
}

// A list that only lies under the pointer passes the wheel on to the window, so a turn
// on the way across it neither resizes the map nor drops painted fields.
void TestForm1Startup::wheelStepsOnlyAFocusedList()
{
    QFETCH(QString, list);
    QFETCH(bool, focused);
    QFETCH(QString, shown);
    FormWindow w;
    QVERIFY(w.exposed());
    MapGrid &grid = w.plac();
    // Paints the last field, the one that a loss of any row or column would drop, so its text at
    // the end proves that the map was not cut.
    gui::clickCell(grid, 9, 9);
    QComboBox &box = w.list(list);
    if (focused)
        gui::click(w.field(list));
    WheelCounter onParent;
    // Watches the parent because Qt hands a wheel event that a widget ignores on to its parent. A
    // focused list uses the event up, so none arrives there; an unfocused one lets exactly one
    // through.
    box.parentWidget()->installEventFilter(&onParent);
    gui::wheel(box, 1);
    QCOMPARE(box.currentText(), shown);
    QCOMPARE(onParent.wheels, focused ? 0 : 1);
    const int side = shown.toInt();
    QCOMPARE(list == u"cmbSirka"_s ? grid.Cols() : grid.Rows(), side);
    QCOMPARE(grid.Rows() * grid.Cols(), side * 10);
    // Checked only without focus: after a step to 9, the field at 9, 9 no longer exists.
    if (!focused)
        QCOMPARE(grid.TextMatrix(9, 9), u"0;;"_s);
}

void TestForm1Startup::shrinkingDropsAndGrowingAddsEmptyCells()
{
    FormWindow w;
    QVERIFY(w.exposed());
    MapGrid &grid = w.plac();
    // Paints the top row with the four types in rotation, 0, 1, 2, 3, 0 and so on, so that each
    // column's text tells whether it was kept, lost or moved.
    for (int c = 0; c < 10; ++c) {
        w.selectFieldType(c % 4);
        gui::clickCell(grid, 0, c);
    }
    // Read from a field that was never painted, before any resize, as the colour that newly added
    // fields must have.
    const QColor untouched = gui::cellColour(grid, 1, 9);
    w.choose(u"cmbSirka"_s, u"10"_s); // the size it has: nothing changes
    for (int c = 0; c < 10; ++c)
        QCOMPARE(grid.TextMatrix(0, c), u"%1;;"_s.arg(c % 4));
    // Down to three columns and back to ten: columns 0 to 2 keep their text, while 3 to 9 come
    // back empty rather than with what they held before.
    w.choose(u"cmbSirka"_s, u"3"_s);
    QCOMPARE(grid.Cols(), 3);
    w.choose(u"cmbSirka"_s, u"10"_s);
    for (int c = 0; c < 10; ++c)
        QCOMPARE(grid.TextMatrix(0, c), c < 3 ? u"%1;;"_s.arg(c) : QString());
    // Colours have to follow the texts. Column 2 was kept and still shows the grey of type 2;
    // column 3 was painted with type 3, dropped, and must look untouched now.
    QCOMPARE(gui::cellColour(grid, 0, 2), QColor(120, 120, 120));
    QCOMPARE(gui::cellColour(grid, 0, 3), untouched);
    expectColumnsOf250Twips(grid);
}

// 15 is the last item of both lists. If the bottom right field lies wholly inside the viewport, so
// do all the others, and no scroll bar may show.
void TestForm1Startup::largestMapFitsWithoutScrollBars()
{
    FormWindow w;
    QVERIFY(w.exposed());
    w.choose(u"cmbSirka"_s, u"15"_s);
    w.choose(u"cmbVyska"_s, u"15"_s);
    const MapGrid &grid = w.plac();
    QCOMPARE(grid.Rows(), 15);
    QCOMPARE(grid.Cols(), 15);
    QVERIFY(grid.viewport()->rect().contains(grid.cellRect(14, 14)));
    for (const QScrollBar *bar : grid.findChildren<QScrollBar *>())
        QVERIFY(!bar->isVisible());
}

void TestForm1Startup::gridShowsItsToolTip()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const MapGrid &grid = w.plac();
    const QPoint at = gui::cellCentre(grid, 3, 3);
    // The event is sent straight to the viewport instead of resting the pointer there, so the test
    // does not depend on the hover delay. It needs the same point twice, in the viewport's
    // coordinates and in those of the screen.
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &help);
    // Polls until the text matches or the time runs out, so a tip that appears a little later
    // still passes.
    QTRY_COMPARE(QToolTip::text(),
                 u"1 klik = nastavení políčka na vybraný typ (dvojklik = vyčištění políčka)\n"
                 u"Shift+klik, Shift+mezerník, Shift+Enter = vyplnění oblasti stejných políček\n"
                 u"pravý klik, K = převzetí obsahu políčka do palety\n"
                 u"1–4 = výběr typu pole"_s);
}

QTEST_MAIN(TestForm1Startup)
#include "test_form1_startup.moc"
