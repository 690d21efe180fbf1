/*
 * Sends mouse and key events to a MapGrid in a shown window and checks its signals in their exact
 * order, its current cell, and the text, colours and tool tip of its cells. A test builds its own
 * GridWindow, waits until that is exposed, acts on the grid and compares the log that the window's
 * connections have filled. Some tests clear the log first, so that it holds just the step they
 * measure. Cells are given row first in the log and in calls such as clickCell, but a point holds
 * the column in x and the row in y.
 */
#include "gui_driver.h"
#include "map/map_grid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A grid on a window with a text box after it, logging the grid's events with the
// current cell at the moment each is raised.
struct GridWindow
{
    GridWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(next);
        grid->setRows(10);
        grid->setCols(10);
        for (int c = 0; c < 10; ++c)
            grid->setColWidth(c, 250);
        window.resize(300, 300);
        // Row and Col are read while the signal is being delivered, so a SelChange raised before
        // the grid had moved its current cell would log the old cell. A click on row 2, column 5
        // gives "SelChange 2,5".
        const auto logWithCell = [this](const QString &event) {
            log << u"%1 %2,%3"_s.arg(event).arg(grid->Row()).arg(grid->Col());
        };
        // The connections come after the sizing above, so nothing that the sizing raises gets into
        // the log. Each lambda copies logWithCell, a local that is gone once the constructor
        // returns; the copy still points to this GridWindow.
        QObject::connect(grid, &MapGrid::SelChange, [=] { logWithCell(u"SelChange"_s); });
        QObject::connect(grid, &MapGrid::Click, [=] { logWithCell(u"Click"_s); });
        QObject::connect(grid, &MapGrid::ShiftClick, [=] { logWithCell(u"ShiftClick"_s); });
        QObject::connect(grid, &MapGrid::RightClick, [=] { logWithCell(u"RightClick"_s); });
        QObject::connect(grid, &MapGrid::DblClick, [=] { logWithCell(u"DblClick"_s); });
        QObject::connect(grid, &MapGrid::strokeStarted, [=] { logWithCell(u"strokeStarted"_s); });
        QObject::connect(grid, &MapGrid::strokeFinished, [=] { logWithCell(u"strokeFinished"_s); });
        // Logs the code alone, without a cell, since what matters here is which key came up and
        // when.
        QObject::connect(grid, &MapGrid::KeyUp,
                         [this](int key, Qt::KeyboardModifiers) { log << u"KeyUp %1"_s.arg(key); });
        window.show();
        grid->setFocus();
    }

    // Call this inside a QVERIFY before sending any event. It returns a bool because a QVERIFY
    // placed in here would leave only this function on failure, and the test would run on.
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    // Must stay the first member: the grid and the text box are created as its children, and
    // members are initialised in the order of declaration. The window also deletes both. The grid
    // is created before the text box, which makes the text box the next stop for Tab, as
    // tabLeavesTheGrid needs.
    QWidget window;
    MapGrid *grid = new MapGrid(&window);
    QLineEdit *next = new QLineEdit(&window);
    QStringList log;
};

// Something a person does on the grid.
using Edit = std::function<void(GridWindow &)>;

} // namespace

// addColumn and QFETCH pass the steps of a row through Qt's meta-type system. The macro has to
// stand at global scope, hence after the namespace is closed.
Q_DECLARE_METATYPE(Edit)

class TestMapGrid : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in this order. A slot whose name ends in _data is
    // not a test: it runs first and fills the rows for the test it is named after.
    void clickMakesTheCellCurrentFirst();
    void startCellRaisesNoSelChange();
    void doubleClickRaisesOneClick();
    void eachButtonRaisesItsClick_data();
    void eachButtonRaisesItsClick();
    void strokeClicksEachCellOnce_data();
    void strokeClicksEachCellOnce();
    void arrowKeysMoveTheCurrentCell();
    void keyUpGivesVirtualKeyCodes_data();
    void keyUpGivesVirtualKeyCodes();
    void heldKeyRaisesOneKeyUp();
    void keyPressedInAnotherWindowRaisesNoKeyUp_data();
    void keyPressedInAnotherWindowRaisesNoKeyUp();
    void keysNeitherEditNorSearch();
    void tabLeavesTheGrid();
    void resizingKeepsRemainingCells();
    void shrinkingKeepsTheCurrentCellInside_data();
    void shrinkingKeepsTheCurrentCellInside();
    void cellShowsTheColourOfItsText_data();
    void cellShowsTheColourOfItsText();
    void textChangeNamesEveryRoleItChanges();
    void everyCellShowsTheToolTip();
};

void TestMapGrid::clickMakesTheCellCurrentFirst()
{
    GridWindow w;
    QVERIFY(w.exposed());
    // The grid starts at 0,0, so the first click moves the current cell and SelChange must come
    // before Click, both already showing 2,5. The second click finds the cell current and raises
    // Click alone.
    gui::clickCell(*w.grid, 2, 5);
    QCOMPARE(w.log, QStringList({u"SelChange 2,5"_s, u"Click 2,5"_s}));
    w.log.clear();
    gui::clickCell(*w.grid, 2, 5);
    QCOMPARE(w.log, QStringList({u"Click 2,5"_s}));
}

void TestMapGrid::startCellRaisesNoSelChange()
{
    GridWindow w;
    QVERIFY(w.exposed());
    QCOMPARE(w.grid->Row(), 0);
    QCOMPARE(w.grid->Col(), 0);
    // The cell is current from the start, so even the very first click on it counts as no change.
    gui::clickCell(*w.grid, 0, 0);
    QCOMPARE(w.log, QStringList({u"Click 0,0"_s}));
}

void TestMapGrid::doubleClickRaisesOneClick()
{
    GridWindow w;
    QVERIFY(w.exposed());
    gui::doubleClickCell(*w.grid, 3, 4);
    // The first half of the double-click gives SelChange and Click, the second half gives DblClick
    // in place of another Click.
    QCOMPARE(w.log, QStringList({u"SelChange 3,4"_s, u"Click 3,4"_s, u"DblClick 3,4"_s}));
}

void TestMapGrid::eachButtonRaisesItsClick_data()
{
    // The steps are functions that take the window, because the rows are filled before any test
    // window exists.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("log");

    // Field units count cells from the grid's top left corner: {4.5, 4.5} is the centre of cell
    // 4,4, {7.5, 4.5} that of row 4, column 7, and an x of -1 lies left of the grid.
    const auto at = [](GridWindow &w, QPointF field) {
        return gui::fieldPoint(*w.grid, field);
    };
    // Here Shift itself is pressed and let go, so its own KeyUp 16 ends the log. The next two rows
    // only set the modifier on the mouse events, and no key comes up.
    QTest::newRow("Shift held through a click")
        << Edit([](GridWindow &w) { gui::shiftClickCell(*w.grid, 4, 4); })
        << QStringList{u"SelChange 4,4"_s, u"ShiftClick 4,4"_s, u"KeyUp 16"_s};
    // With Shift held the drag starts no stroke: the current cell stays where the press was and
    // column 7 gets no event.
    QTest::newRow("Shift with a press moved on") << Edit([at](GridWindow &w) {
        QWindow *window = gui::windowOf(*w.grid);
        QTest::mousePress(window, Qt::LeftButton, Qt::ShiftModifier, at(w, {4.5, 4.5}));
        QTest::mouseMove(window, at(w, {7.5, 4.5}));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::ShiftModifier, at(w, {7.5, 4.5}));
    }) << QStringList{u"SelChange 4,4"_s, u"ShiftClick 4,4"_s};
    QTest::newRow("Shift with a double-click") << Edit([at](GridWindow &w) {
        // mouseDClick sends two complete clicks. With Shift, and below with the right button, the
        // second one repeats the same signal instead of raising DblClick.
        QTest::mouseDClick(gui::windowOf(*w.grid), Qt::LeftButton, Qt::ShiftModifier,
                           at(w, {4.5, 4.5}));
    }) << QStringList{u"SelChange 4,4"_s, u"ShiftClick 4,4"_s, u"ShiftClick 4,4"_s};
    QTest::newRow("the right button")
        << Edit([](GridWindow &w) { gui::rightClickCell(*w.grid, 4, 4); })
        << QStringList{u"SelChange 4,4"_s, u"RightClick 4,4"_s};
    QTest::newRow("the right button double-clicked") << Edit([at](GridWindow &w) {
        QTest::mouseDClick(gui::windowOf(*w.grid), Qt::RightButton, {}, at(w, {4.5, 4.5}));
    }) << QStringList{u"SelChange 4,4"_s, u"RightClick 4,4"_s, u"RightClick 4,4"_s};
    // The press alone makes the cell current. RightClick waits for the release and is not raised
    // when that falls outside the grid.
    QTest::newRow("the right button let go off the grid") << Edit([at](GridWindow &w) {
        QWindow *window = gui::windowOf(*w.grid);
        QTest::mousePress(window, Qt::RightButton, {}, at(w, {4.5, 4.5}));
        QTest::mouseMove(window, at(w, {-1, 4.5}));
        QTest::mouseRelease(window, Qt::RightButton, {}, at(w, {-1, 4.5}));
    }) << QStringList{u"SelChange 4,4"_s};
    // The right button adds nothing to the log while the left one is drawing, and it does not end
    // the stroke either. The first cell's Click follows strokeStarted, so it is held back until
    // the pointer has entered a second cell.
    QTest::newRow("the right button during a stroke") << Edit([at](GridWindow &w) {
        QWindow *window = gui::windowOf(*w.grid);
        QTest::mousePress(window, Qt::LeftButton, {}, at(w, {4.5, 4.5}));
        QTest::mouseMove(window, at(w, {5.5, 4.5}));
        QTest::mousePress(window, Qt::RightButton, {}, at(w, {5.5, 4.5}));
        QTest::mouseRelease(window, Qt::RightButton, {}, at(w, {5.5, 4.5}));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(w, {5.5, 4.5}));
    }) << QStringList{u"SelChange 4,4"_s, u"strokeStarted 4,4"_s, u"Click 4,4"_s,
                      u"SelChange 4,5"_s, u"Click 4,5"_s,         u"strokeFinished 4,5"_s};
    // The middle button does not even move the current cell.
    QTest::newRow("the middle button") << Edit([](GridWindow &w) {
        gui::click(*w.grid->viewport(), gui::cellCentre(*w.grid, 4, 4), Qt::MiddleButton);
    }) << QStringList();
}

void TestMapGrid::eachButtonRaisesItsClick()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, log);
    GridWindow w;
    QVERIFY(w.exposed());
    edit(w);
    QCOMPARE(w.log, log);
}

void TestMapGrid::strokeClicksEachCellOnce_data()
{
    QTest::addColumn<QList<QPointF>>("path"); // in fields, see gui::fieldPoint
    QTest::addColumn<QStringList>("log");

    // Both points lie in column 1, row 2, so the movement starts no stroke and the release gives
    // an ordinary click.
    QTest::newRow("a click that moves within its cell")
        << QList<QPointF>{{1.5, 2.5}, {1.2, 2.8}}
        << QStringList({u"SelChange 2,1"_s, u"Click 2,1"_s});
    // The step from 2.5 to 2.7 stays in column 2 and raises nothing. Back in column 1 the current
    // cell changes again, but the stroke has already clicked 2,1, so no second Click follows.
    QTest::newRow("there and back")
        << QList<QPointF>{{1.5, 2.5}, {2.5, 2.5}, {2.7, 2.5}, {1.5, 2.5}}
        << QStringList({u"SelChange 2,1"_s, u"strokeStarted 2,1"_s, u"Click 2,1"_s,
                        u"SelChange 2,2"_s, u"Click 2,2"_s, u"SelChange 2,1"_s,
                        u"strokeFinished 2,1"_s});
    // Leaving over the left edge still takes in 3,0, and the release outside still finishes the
    // stroke, so strokeStarted never stays without its strokeFinished.
    QTest::newRow("let go off the grid")
        << QList<QPointF>{{1.5, 2.5}, {1.5, 3.5}, {-1, 3.5}}
        << QStringList({u"SelChange 2,1"_s, u"strokeStarted 2,1"_s, u"Click 2,1"_s,
                        u"SelChange 3,1"_s, u"Click 3,1"_s, u"SelChange 3,0"_s, u"Click 3,0"_s,
                        u"strokeFinished 3,0"_s});
    // The press is already in the leftmost column, so no second cell is entered and no stroke
    // starts. With the release outside there is no Click either, only the change of the current
    // cell.
    QTest::newRow("a press let go off the grid")
        << QList<QPointF>{{0.5, 2.5}, {-1, 2.5}} << QStringList({u"SelChange 2,0"_s});
}

// A stroke raises the same Click for each cell as a click does, between its own two
// events, and its release raises none.
void TestMapGrid::strokeClicksEachCellOnce()
{
    QFETCH(QList<QPointF>, path);
    QFETCH(QStringList, log);
    GridWindow w;
    QVERIFY(w.exposed());
    gui::drag(*w.grid, path);
    QCOMPARE(w.log, log);
}

void TestMapGrid::arrowKeysMoveTheCurrentCell()
{
    GridWindow w;
    QVERIFY(w.exposed());
    // The cell moves on the press, so each SelChange comes before its KeyUp. The second Left
    // cannot move any further and leaves KeyUp 37 alone in the log.
    gui::pressAndRelease(Qt::Key_Right);
    gui::pressAndRelease(Qt::Key_Down);
    gui::pressAndRelease(Qt::Key_Left);
    gui::pressAndRelease(Qt::Key_Left); // already in the left column
    gui::pressAndRelease(Qt::Key_Up);
    QCOMPARE(w.log, QStringList({u"SelChange 0,1"_s, u"KeyUp 39"_s, u"SelChange 1,1"_s,
                                 u"KeyUp 40"_s, u"SelChange 1,0"_s, u"KeyUp 37"_s, u"KeyUp 37"_s,
                                 u"SelChange 0,0"_s, u"KeyUp 38"_s}));
}

void TestMapGrid::keyUpGivesVirtualKeyCodes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("codes"); // the modifier's own release comes last

    const Qt::KeyboardModifiers none;
    // Letters and digits have the same number in Qt::Key, for example 65 for Key_A and 55 for
    // Key_7. Others, such as Key_Return and Key_F2, have large values of Qt's own and must be
    // translated, here to 13 and 113.
    QTest::newRow("Enter") << Qt::Key_Return << none << QList<int>{13};
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << QList<int>{13};
    QTest::newRow("Space") << Qt::Key_Space << none << QList<int>{32};
    QTest::newRow("Shift+Space") << Qt::Key_Space << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << QList<int>{32, 16};
    QTest::newRow("Ctrl+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << QList<int>{13, 17};
    QTest::newRow("Alt+A") << Qt::Key_A << Qt::KeyboardModifiers(Qt::AltModifier)
                           << QList<int>{65, 18};
    QTest::newRow("last letter") << Qt::Key_Z << none << QList<int>{90};
    QTest::newRow("digit") << Qt::Key_7 << none << QList<int>{55};
    QTest::newRow("Escape") << Qt::Key_Escape << none << QList<int>{27};
    QTest::newRow("F2") << Qt::Key_F2 << none << QList<int>{113};
    QTest::newRow("Down") << Qt::Key_Down << none << QList<int>{40};
    QTest::newRow("Home") << Qt::Key_Home << none << QList<int>{36};
}

void TestMapGrid::keyUpGivesVirtualKeyCodes()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, codes);
    GridWindow w;
    QVERIFY(w.exposed());
    QList<int> received;
    QObject::connect(w.grid, &MapGrid::KeyUp,
                     [&](int code, Qt::KeyboardModifiers) { received << code; });
    gui::pressAndRelease(key, modifiers);
    QCOMPARE(received, codes);
}

void TestMapGrid::heldKeyRaisesOneKeyUp()
{
    GridWindow w;
    QVERIFY(w.exposed());
    // Qt can report a held key as a series of releases and presses marked as auto-repeat. Only the
    // real release at the end may raise KeyUp.
    gui::holdAndRelease(Qt::Key_Space, u" "_s, 8);
    QCOMPARE(w.log, QStringList({u"KeyUp 32"_s}));
}

void TestMapGrid::keyPressedInAnotherWindowRaisesNoKeyUp_data()
{
    QTest::addColumn<int>("repeats"); // how often the system repeats it on the grid
    QTest::newRow("let go at once") << 0;
    QTest::newRow("held down") << 3;
}

// As Enter accepts a dialog: it goes down in the dialog, which closes, and comes up
// once the grid has the focus back with its window.
void TestMapGrid::keyPressedInAnotherWindowRaisesNoKeyUp()
{
    QFETCH(int, repeats);
    GridWindow w;
    QVERIFY(w.exposed());
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Sends the press alone; its release is kept for letGo below, when the grid has the focus.
    QTest::keyPress(dialog.windowHandle(), Qt::Key_Return);
    dialog.hide();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Without the focus on the grid the release would go elsewhere, and the empty log below would
    // prove nothing.
    QCOMPARE(gui::focused(), w.grid);
    for (int i = 0; i < repeats; ++i) {
        // The key is already down, so each repeat is a release followed by a press, both marked as
        // auto-repeat. These presses do reach the grid, but they must not make it take the key as
        // pressed there.
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Return, {}, u"\r"_s, true);
        QApplication::sendEvent(w.grid, &repeatRelease);
        QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Return, {}, u"\r"_s, true);
        QApplication::sendEvent(w.grid, &repeatPress);
    }
    gui::letGo(Qt::Key_Return, u"\r"_s);
    QCOMPARE(w.log, QStringList());
    // A full press and release on the grid must count again, so ignoring the foreign release
    // leaves nothing behind.
    gui::pressAndRelease(Qt::Key_Return);
    QCOMPARE(w.log, QStringList({u"KeyUp 13"_s}));
}

void TestMapGrid::keysNeitherEditNorSearch()
{
    GridWindow w;
    QVERIFY(w.exposed());
    // setText writes into the current cell, which is still 0,0. This text and the "abc" at 5,5
    // give a search by typing something to find: the keys 0 and A below match their first
    // characters.
    w.grid->setText(u"0;;"_s);
    gui::clickCell(*w.grid, 5, 5);
    w.grid->setText(u"abc"_s);
    gui::clickCell(*w.grid, 1, 1);
    w.log.clear();
    for (Qt::Key key : {Qt::Key_A, Qt::Key_0, Qt::Key_F2, Qt::Key_Return, Qt::Key_Space,
                        Qt::Key_Backspace, Qt::Key_Delete})
        gui::pressAndRelease(key);
    QTest::keyClicks(gui::focused(), u"ab"_s);
    QCOMPARE(w.grid->Row(), 1);
    QCOMPARE(w.grid->Col(), 1);
    QCOMPARE(w.grid->TextMatrix(0, 0), u"0;;"_s);
    QCOMPARE(w.grid->TextMatrix(5, 5), u"abc"_s);
    QCOMPARE(w.grid->TextMatrix(1, 1), QString());
    // KeyUp entries are expected here, so the log is searched for SelChange instead of being
    // compared with an empty one.
    QVERIFY(!w.log.join(u' ').contains(u"SelChange"_s));
    QCOMPARE(gui::focused(), w.grid);
}

void TestMapGrid::tabLeavesTheGrid()
{
    GridWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(*w.grid, 2, 2);
    gui::pressAndRelease(Qt::Key_Tab);
    QCOMPARE(gui::focused(), w.next);
    QCOMPARE(w.grid->Row(), 2);
    QCOMPARE(w.grid->Col(), 2);
}

void TestMapGrid::resizingKeepsRemainingCells()
{
    GridWindow w;
    QVERIFY(w.exposed());
    // The colour of a cell never painted, to compare with column 8 after it has been removed and
    // added again.
    const QColor base = gui::cellColour(*w.grid, 9, 9);
    // Column 1 survives the cut to three columns and column 8 does not.
    for (int c : {1, 8}) {
        gui::clickCell(*w.grid, 1, c);
        w.grid->setText(u"2;;"_s);
    }
    w.grid->setCols(3);
    QCOMPARE(w.grid->Cols(), 3);
    QCOMPARE(w.grid->TextMatrix(1, 1), u"2;;"_s);
    w.grid->setCols(10);
    for (int c = 0; c < 10; ++c)
        w.grid->setColWidth(c, 250);
    QCOMPARE(w.grid->TextMatrix(1, 1), u"2;;"_s);
    QCOMPARE(gui::cellColour(*w.grid, 1, 1), QColor(120, 120, 120));
    // Columns that come back start empty: neither the old text nor its colour may return.
    QCOMPARE(w.grid->TextMatrix(1, 8), QString());
    QCOMPARE(gui::cellColour(*w.grid, 1, 8), base);
    w.grid->setRows(15);
    QCOMPARE(w.grid->Rows(), 15);
    QCOMPARE(w.grid->TextMatrix(14, 9), QString());
    QCOMPARE(w.grid->TextMatrix(1, 1), u"2;;"_s);
}

void TestMapGrid::shrinkingKeepsTheCurrentCellInside_data()
{
    QTest::addColumn<QPoint>("clicked"); // column, row
    QTest::addColumn<QSize>("shrunk");   // columns, rows
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<QStringList>("log"); // rows are shrunk first, then columns

    // Row 9 is cut to 2 while the column is still 8, giving "2,8"; then column 8 is cut to 3,
    // giving "2,3". Each call raises its own SelChange.
    QTest::newRow("last row") << QPoint(8, 9) << QSize(4, 3) << QPoint(3, 2)
                              << QStringList({u"SelChange 2,8"_s, u"SelChange 2,3"_s});
    QTest::newRow("last column") << QPoint(9, 8) << QSize(4, 3) << QPoint(3, 2)
                                 << QStringList({u"SelChange 2,9"_s, u"SelChange 2,3"_s});
    QTest::newRow("last cell by one") << QPoint(9, 9) << QSize(9, 9) << QPoint(8, 8)
                                      << QStringList({u"SelChange 8,9"_s, u"SelChange 8,8"_s});
    QTest::newRow("to one cell") << QPoint(9, 9) << QSize(1, 1) << QPoint(0, 0)
                                 << QStringList({u"SelChange 0,9"_s, u"SelChange 0,0"_s});
    QTest::newRow("inside") << QPoint(2, 1) << QSize(4, 3) << QPoint(2, 1) << QStringList();
}

void TestMapGrid::shrinkingKeepsTheCurrentCellInside()
{
    QFETCH(QPoint, clicked);
    QFETCH(QSize, shrunk);
    QFETCH(QPoint, current);
    QFETCH(QStringList, log);
    GridWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(*w.grid, clicked.y(), clicked.x());
    w.log.clear();
    // The order matters to the expected logs: with the columns first, the first row would begin
    // with "9,3".
    w.grid->setRows(shrunk.height());
    w.grid->setCols(shrunk.width());
    QCOMPARE(w.grid->Row(), current.y());
    QCOMPARE(w.grid->Col(), current.x());
    QCOMPARE(w.log, log);
    // Shows that writing goes to the new current cell too, not just that Row and Col report it.
    w.grid->setText(u"1;;"_s);
    QCOMPARE(w.grid->TextMatrix(current.y(), current.x()), u"1;;"_s);
}

void TestMapGrid::cellShowsTheColourOfItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Normál") << u"0;Beruška;5"_s << QColor(90, 150, 40);
    QTest::newRow("Bažina") << u"1;;"_s << QColor(160, 110, 0);
    QTest::newRow("Skála") << u"2;;"_s << QColor(120, 120, 120);
    QTest::newRow("Nedobytné") << u"3;;"_s << QColor(60, 60, 60);
    QTest::newRow("cleared") << QString() << QColor(255, 255, 255);
    // A text without a known type is shown white, like an empty one. The type must be exactly one
    // digit, so "01" is not read as type 1.
    QTest::newRow("no such type") << u"4;;"_s << QColor(255, 255, 255);
    QTest::newRow("type of two digits") << u"01;;"_s << QColor(255, 255, 255);
}

// Over a painted field first, so that the colour must follow the new text.
void TestMapGrid::cellShowsTheColourOfItsText()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    GridWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(*w.grid, 4, 4);
    w.grid->setText(u"1;Moucha;2"_s);
    w.grid->setText(text);
    QCOMPARE(gui::cellColour(*w.grid, 4, 4), colour);
    // This cell is neither current nor painted before, so the colour has to follow the text there
    // as well.
    w.grid->setTextMatrix(2, 6, text);
    QCOMPARE(gui::cellColour(*w.grid, 2, 6), colour);
}

// A view redraws, and a screen reader rereads, only the roles the model names, so a
// change of a text names its colours and the cell's name and description with it.
void TestMapGrid::textChangeNamesEveryRoleItChanges()
{
    GridWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(*w.grid, 4, 7);
    // The spy is set up after the click, so it records the change of the text and nothing that the
    // click caused.
    QSignalSpy changed(w.grid->model(), &QAbstractItemModel::dataChanged);
    w.grid->setText(u"2;;"_s);
    QCOMPARE(changed.count(), 1);
    const QModelIndex cell = w.grid->model()->index(4, 7);
    QCOMPARE(changed[0][0].toModelIndex(), cell);
    QCOMPARE(changed[0][1].toModelIndex(), cell);
    // The third argument of dataChanged is the list of roles. Qt takes an empty list to mean all
    // roles, but this test would fail on one, since it wants each role named.
    const auto named = changed[0][2].value<QList<int>>();
    for (int role : {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole,
                     Qt::BackgroundRole, Qt::ForegroundRole})
        QVERIFY2(named.contains(role), qPrintable(u"role %1 not named"_s.arg(role)));
}

void TestMapGrid::everyCellShowsTheToolTip()
{
    GridWindow w;
    QVERIFY(w.exposed());
    w.grid->setToolTipText(u"1 klik = nastavení políčka"_s);
    for (const QPoint &cell : {QPoint(0, 0), QPoint(7, 4), QPoint(9, 9)}) {
        // Takes the previous cell's tip away first; otherwise its identical text would satisfy the
        // check for the next cell. The tip may go with a delay, hence the wait.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        const QPoint at = gui::cellCentre(*w.grid, cell.y(), cell.x());
        // Stands in for the pointer resting on the cell. It goes to the viewport, with the
        // position in both the viewport's and the screen's coordinates.
        QHelpEvent help(QEvent::ToolTip, at, w.grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(w.grid->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), u"1 klik = nastavení políčka"_s);
    }
}

QTEST_MAIN(TestMapGrid)
#include "test_map_grid.moc"
