/*
 * Checks that the four field type pictures work as one radio group, whether chosen by mouse, by
 * Space or Enter, by arrows or by number keys. Each test acts on a fresh FormWindow and then
 * compares several views of the one choice: the checked pictures as a string such as "0010", the
 * label, the pressed looks and the type that painting lays. That last one comes from
 * paintedType(), which clicks the map, so tests that look at the focus do so before calling it.
 * Type 0 is chosen at the start, and tests for "nothing happened" rely on that or choose another
 * type first.
 */
#include "form_window.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// One way a person chooses a picture; false when it cannot be done.
using Choose = std::function<bool(QWidget &picture)>;
// Lets a Choose be stored as a test data column. The macro must stand outside every namespace, so
// it cannot move into the one below.
Q_DECLARE_METATYPE(Choose)

namespace {

// The pressed look is a single-line border in the text colour, over the tile's own frame.
bool looksPressed(QWidget &picture)
{
    // One corner pixel decides, since the pressed border covers (0, 0) and the look at rest has
    // another colour there. The picture is rendered anew at each call, so the answer holds for
    // that moment only.
    const QImage shot = picture.grab().toImage();
    return shot.pixelColor(0, 0) == picture.palette().color(QPalette::WindowText);
}

QList<bool> pressedLooks(const FormWindow &w)
{
    // The list follows the picture index: {false, false, true, false} means that picture 2 alone
    // looks pressed.
    QList<bool> looks;
    for (int i = 0; i < 4; ++i)
        looks << looksPressed(w.picture(i));
    return looks;
}

const QList<bool> noneLooksPressed{false, false, false, false};

// The field type that painting uses now, read off a painted field's text.
QString paintedType(FormWindow &w)
{
    // This has a side effect: field 9×9 is painted and becomes the one in the status line. Taking
    // one character works because the types are 0 to 3, so "2;;" gives "2". Later calls overwrite
    // the same field, so the result is that of the current type.
    gui::clickCell(w.plac(), 9, 9);
    return w.plac().TextMatrix(9, 9).left(1);
}

// Tab to the picture, then the key.
Choose byKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // The key and modifiers are captured by value because the returned function outlives this
    // call; references would dangle.
    return [=](QWidget &picture) {
        // A picture that Tab cannot reach makes the choice fail, instead of sending the key to
        // whatever has the focus.
        if (!gui::tabTo(picture))
            return false;
        gui::pressAndRelease(key, modifiers);
        return true;
    };
}

} // namespace

// No slot depends on an earlier one, as each builds its own window, so they can be reordered or
// run singly.
class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void clickSelectsTheFieldType_data();
    void clickSelectsTheFieldType();
    void buttonHeldShowsThePressedLook_data();
    void buttonHeldShowsThePressedLook();
    void releaseElsewhereSelectsNothing_data();
    void releaseElsewhereSelectsNothing();
    void twoButtonsOnAPicture_data();
    void twoButtonsOnAPicture();
    void mouseLeavesNoFocusRing_data();
    void mouseLeavesNoFocusRing();
    void doubleClickSelectsLikeAClick();
    void keyboardSelects_data();
    void keyboardSelects();
    void arrowKeysMoveTheChoice_data();
    void arrowKeysMoveTheChoice();
    void theChoiceIsTheOneCheckedPicture_data();
    void theChoiceIsTheOneCheckedPicture();
    void numberKeysChoose_data();
    void numberKeysChoose();
    void numberKeysTypeInTheBoxes_data();
    void numberKeysTypeInTheBoxes();
};

void TestPalette::clickSelectsTheFieldType_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0 << u"Normál"_s;
    QTest::newRow("1") << 1 << u"Bažina"_s;
    QTest::newRow("2") << 2 << u"Skála"_s;
    QTest::newRow("3") << 3 << u"Nedobytné"_s;
}

void TestPalette::clickSelectsTheFieldType()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    FormWindow w;
    QVERIFY(w.exposed());
    QCOMPARE(w.picture(index).toolTip(), name);
    // The second click on the chosen picture must keep it chosen, not switch it off.
    for (int i = 0; i < 2; ++i) {
        w.selectFieldType(index);
        QCOMPARE(w.caption(u"lblFieldType"_s), name);
        QCOMPARE(pressedLooks(w), noneLooksPressed);
    }
    QCOMPARE(paintedType(w), QString::number(index));
    // Painting a field must not disturb the label either, so it is read again after paintedType().
    QCOMPARE(w.caption(u"lblFieldType"_s), name);
}

void TestPalette::buttonHeldShowsThePressedLook_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestPalette::buttonHeldShowsThePressedLook()
{
    QFETCH(Qt::MouseButton, button);
    FormWindow w;
    QVERIFY(w.exposed());
    QCOMPARE(pressedLooks(w), noneLooksPressed);
    QWidget &rock = w.picture(2);
    gui::press(rock, rock.rect().center(), button);
    QCOMPARE(pressedLooks(w), QList<bool>({false, false, true, false}));
    // With the button still down the pointer crosses another picture and the map. The pressed look
    // stays with the picture that took the press and does not pass to the one under the pointer.
    QTest::mouseMove(gui::windowOf(rock), gui::inWindow(w.picture(0), {5, 5}));
    QTest::mouseMove(gui::windowOf(rock), gui::inWindow(w.plac(), {50, 50}));
    QCOMPARE(pressedLooks(w), QList<bool>({false, false, true, false}));
    gui::release(rock, rock.rect().center(), button);
    QCOMPARE(pressedLooks(w), noneLooksPressed);
    // Only the left button chooses. After the right or middle one the starting type 0 remains,
    // although the picture looked pressed in the meantime.
    QCOMPARE(w.caption(u"lblFieldType"_s), button == Qt::LeftButton ? u"Skála"_s : u"Normál"_s);
    QCOMPARE(w.checkedPictures(), button == Qt::LeftButton ? u"0010"_s : u"1000"_s);
}

void TestPalette::releaseElsewhereSelectsNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("over another picture") << u"imgField1"_s;
    QTest::newRow("over the map") << u"plac"_s;
    QTest::newRow("outside the window") << QString();
}

void TestPalette::releaseElsewhereSelectsNothing()
{
    QFETCH(QString, where);
    FormWindow w;
    QVERIFY(w.exposed());
    // Type 2 differs from the start (0), from the pressed picture (3) and from the picture under
    // the release in the first row (1), so a wrong choice of any of these shows.
    w.selectFieldType(2);
    QWidget &impassable = w.picture(3);
    gui::press(impassable, {10, 10});
    const QPoint away =
        where.isEmpty() ? QPoint(-40, -40) : gui::inWindow(w.find<QWidget>(where), {8, 8});
    QTest::mouseMove(gui::windowOf(impassable), away);
    // The release is sent to the window at the far point, not to the pressed picture, which would
    // make it an ordinary click.
    QTest::mouseRelease(gui::windowOf(impassable), Qt::LeftButton, {}, away);
    QCOMPARE(pressedLooks(w), noneLooksPressed);
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Skála"_s);
    QCOMPARE(w.checkedPictures(), u"0010"_s);
    QCOMPARE(paintedType(w), u"2"_s);
}

void TestPalette::twoButtonsOnAPicture_data()
{
    // Each step is a button going down (+) or up (-), L left and R right; after each, the
    // picture looks pressed (1) or at rest (0).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("looks");

    // The picture rests only when the last button is up: after +L, +R and -R the left one is still
    // down, giving 111, and -L adds the 0.
    QTest::newRow("right comes and goes under left")
        << QStringList{u"+L"_s, u"+R"_s, u"-R"_s, u"-L"_s} << u"1110"_s;
    QTest::newRow("left up first, right last")
        << QStringList{u"+L"_s, u"+R"_s, u"-L"_s, u"-R"_s} << u"1110"_s;
    QTest::newRow("left click while right held")
        << QStringList{u"+R"_s, u"+L"_s, u"-L"_s, u"-R"_s} << u"1110"_s;
    QTest::newRow("right first, right up first")
        << QStringList{u"+R"_s, u"+L"_s, u"-R"_s, u"-L"_s} << u"1110"_s;
}

void TestPalette::twoButtonsOnAPicture()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, looks);
    FormWindow w;
    QVERIFY(w.exposed());
    QWidget &rock = w.picture(2);
    QString seen;
    for (const QString &step : steps) {
        // The second character names the button and the first the direction, so "+L" is left going
        // down.
        const Qt::MouseButton button = step[1] == u'L' ? Qt::LeftButton : Qt::RightButton;
        if (step[0] == u'+')
            gui::press(rock, rock.rect().center(), button);
        else
            gui::release(rock, rock.rect().center(), button);
        seen += looksPressed(rock) ? u'1' : u'0';
    }
    QCOMPARE(seen, looks);
    // One result serves all the rows, because each has a full left press and release on the
    // picture; the right button neither adds to that choice nor cancels it.
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Skála"_s);
    QCOMPARE(w.checkedPictures(), u"0010"_s);
    QCOMPARE(paintedType(w), u"2"_s);
}

void TestPalette::mouseLeavesNoFocusRing_data()
{
    // This also declares the column "button", the name that the test below fetches.
    buttonHeldShowsThePressedLook_data(); // every button
}

void TestPalette::mouseLeavesNoFocusRing()
{
    QFETCH(Qt::MouseButton, button);
    FormWindow w;
    QVERIFY(w.exposed());
    // Moves both focus and choice to picture 3, so that the next grab shows picture 1 with
    // neither.
    gui::click(w.picture(3));
    QWidget &swamp = w.picture(1);
    const QImage atRest = swamp.grab().toImage();
    gui::click(swamp, swamp.rect().center(), button);
    QCOMPARE(gui::focused(), &swamp);
    // In the left button row picture 1 is now chosen as well as focused, so equal images also mean
    // that being chosen is not drawn on the picture.
    QCOMPARE(swamp.grab().toImage(), atRest);
    // The keyboard user sees where the focus is.
    QVERIFY(gui::tabTo(w.plac()));
    // The picture already has the focus from the click, so the detour over the map is needed for
    // the focus to arrive by Tab, which is what brings out the ring.
    QVERIFY(gui::tabTo(swamp));
    QVERIFY(swamp.grab().toImage() != atRest);
}

void TestPalette::doubleClickSelectsLikeAClick()
{
    FormWindow w;
    QVERIFY(w.exposed());
    gui::doubleClick(w.picture(1), {10, 10});
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Bažina"_s);
    QCOMPARE(pressedLooks(w), noneLooksPressed);
    QCOMPARE(paintedType(w), u"1"_s);
}

void TestPalette::keyboardSelects_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestPalette::keyboardSelects()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(gui::tabTo(w.picture(3)));
    gui::pressAndRelease(key, modifiers);
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Nedobytné"_s);
    QCOMPARE(pressedLooks(w), noneLooksPressed);
    QVERIFY(gui::tabTo(w.plac()));
    // Nothing has moved the map's current field, so Enter paints 0×0. This way the whole path from
    // choosing to painting runs on the keyboard, without the click in paintedType().
    gui::pressAndRelease(Qt::Key_Return);
    QCOMPARE(w.plac().TextMatrix(0, 0), u"3;;"_s);
}

void TestPalette::arrowKeysMoveTheChoice_data()
{
    // From the picture reached by Tab, or chosen by a click, one key; then the picture
    // with the focus, the checked pictures and the label.
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("label");

    QTest::newRow("Right from 0") << 0 << false << Qt::Key_Right << 1 << u"0100"_s << u"Bažina"_s;
    QTest::newRow("Down from 1") << 1 << false << Qt::Key_Down << 2 << u"0010"_s << u"Skála"_s;
    // Tab moves the focus without choosing, so type 0 is still the checked one here. Going to 3
    // shows that the arrows count from the picture with the focus, not from the checked one.
    QTest::newRow("Right from 2") << 2 << false << Qt::Key_Right << 3 << u"0001"_s
                                  << u"Nedobytné"_s;
    QTest::newRow("Left from 3") << 3 << false << Qt::Key_Left << 2 << u"0010"_s << u"Skála"_s;
    QTest::newRow("Up from 2") << 2 << false << Qt::Key_Up << 1 << u"0100"_s << u"Bažina"_s;
    QTest::newRow("Left from 1") << 1 << false << Qt::Key_Left << 0 << u"1000"_s << u"Normál"_s;
    QTest::newRow("Right from clicked 1")
        << 1 << true << Qt::Key_Right << 2 << u"0010"_s << u"Skála"_s;
    QTest::newRow("Up from clicked 3") << 3 << true << Qt::Key_Up << 2 << u"0010"_s << u"Skála"_s;
    // The ends do not wrap round, as Qt's radio buttons do not.
    QTest::newRow("Left from 0") << 0 << false << Qt::Key_Left << 0 << u"1000"_s << u"Normál"_s;
    QTest::newRow("Up from 0") << 0 << false << Qt::Key_Up << 0 << u"1000"_s << u"Normál"_s;
    // Starting from a clicked 3 makes both faults visible: wrapping round would give "1000", and
    // losing the choice would not give "0001".
    QTest::newRow("Right from clicked 3")
        << 3 << true << Qt::Key_Right << 3 << u"0001"_s << u"Nedobytné"_s;
    QTest::newRow("Down from clicked 3")
        << 3 << true << Qt::Key_Down << 3 << u"0001"_s << u"Nedobytné"_s;
}

// The arrow keys choose as a radio group does: the focus, the checked picture, the label
// and painting follow, and the picture with the focus shows the ring.
void TestPalette::arrowKeysMoveTheChoice()
{
    QFETCH(int, from);
    QFETCH(bool, clicked);
    QFETCH(Qt::Key, key);
    QFETCH(int, focus);
    QFETCH(QString, checked);
    QFETCH(QString, label);
    FormWindow w;
    QVERIFY(w.exposed());
    QWidget &target = w.picture(focus);
    // Taken before any input, while the target has no focus, as the reference for spotting the
    // ring.
    const QImage atRest = target.grab().toImage();
    if (clicked)
        gui::click(w.picture(from));
    else
        QVERIFY(gui::tabTo(w.picture(from)));
    gui::pressAndRelease(key);
    QCOMPARE(gui::focused(), &target);
    QCOMPARE(w.checkedPictures(), checked);
    QCOMPARE(w.caption(u"lblFieldType"_s), label);
    QCOMPARE(pressedLooks(w), noneLooksPressed);
    // The ring shows, but not where a click left the focus.
    const bool moved = focus != from;
    // A ring is expected when the key moved the focus or when Tab brought it. "Left from 0" stays
    // put but came by Tab, so it has one; "Right from clicked 3" stays put after a click, so it
    // has none.
    QCOMPARE(target.grab().toImage() != atRest, moved || !clicked);
    // The position of the 1 is the type: "0010" gives 2. This comes last because it clicks the
    // map.
    QCOMPARE(paintedType(w), QString::number(checked.indexOf(u'1')));
}

void TestPalette::theChoiceIsTheOneCheckedPicture_data()
{
    QTest::addColumn<Choose>("choose");

    // The lambda is wrapped in Choose because a row value must have exactly the column's type, and
    // a bare lambda has a type of its own. A mouse action needs no focus first, so it reports
    // success at once.
    QTest::newRow("click") << Choose([](QWidget &picture) {
        gui::click(picture);
        return true;
    });
    QTest::newRow("double-click") << Choose([](QWidget &picture) {
        gui::doubleClick(picture, {10, 10});
        return true;
    });
    QTest::newRow("Space") << byKey(Qt::Key_Space);
    QTest::newRow("Enter") << byKey(Qt::Key_Return);
    QTest::newRow("keypad Enter") << byKey(Qt::Key_Enter, Qt::KeypadModifier);
}

// However a picture is chosen, a screen reader finds it the only one checked and
// painting lays its type; choosing it again keeps it so.
void TestPalette::theChoiceIsTheOneCheckedPicture()
{
    QFETCH(Choose, choose);
    FormWindow w;
    QVERIFY(w.exposed());
    // Type 2 comes twice to show that choosing it again does not uncheck it. Type 0 comes last,
    // since at the start it is chosen already and a choice without effect would go unnoticed.
    const QList<std::pair<int, QString>> steps{
        {2, u"0010"_s}, {2, u"0010"_s}, {1, u"0100"_s}, {3, u"0001"_s}, {0, u"1000"_s}};
    for (const auto &[index, checked] : steps) {
        // After the first step the map was clicked by paintedType(), so the keyboard ways have to
        // find the picture with Tab anew each time.
        QVERIFY(choose(w.picture(index)));
        QCOMPARE(w.checkedPictures(), checked);
        QCOMPARE(paintedType(w), QString::number(index));
    }
}

void TestPalette::numberKeysChoose_data()
{
    // Where the key goes, the key, then the picture with the focus (-1: the map), the
    // checked pictures and the label.
    QTest::addColumn<QString>("where");
    // Holds key and modifiers together. Keypad digits have the same key codes as the upper row and
    // differ by KeypadModifier alone, which is why that modifier must be let through while Ctrl
    // and Alt are not.
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("label");

    // The keys count from 1 and the pictures from 0, so 3 chooses picture 2, "0010".
    QTest::newRow("3 on the map") << u"plac"_s << QKeyCombination(Qt::Key_3) << -1 << u"0010"_s
                                  << u"Skála"_s;
    QTest::newRow("keypad 2 on the map")
        << u"plac"_s << QKeyCombination(Qt::KeypadModifier, Qt::Key_2) << -1 << u"0100"_s
        << u"Bažina"_s;
    QTest::newRow("4 on the map") << u"plac"_s << QKeyCombination(Qt::Key_4) << -1 << u"0001"_s
                                  << u"Nedobytné"_s;
    // On the palette the focus goes along to the chosen picture 3, whereas the rows for the map
    // keep -1.
    QTest::newRow("4 on the first picture")
        << u"imgField0"_s << QKeyCombination(Qt::Key_4) << 3 << u"0001"_s << u"Nedobytné"_s;
    QTest::newRow("keypad 1 on the third picture")
        << u"imgField2"_s << QKeyCombination(Qt::KeypadModifier, Qt::Key_1) << 0 << u"1000"_s
        << u"Normál"_s;
    QTest::newRow("2 on the second picture")
        << u"imgField1"_s << QKeyCombination(Qt::Key_2) << 1 << u"0100"_s << u"Bažina"_s;
    // Only the four keys of the four pictures choose, and not with Ctrl or Alt.
    QTest::newRow("5 on the map") << u"plac"_s << QKeyCombination(Qt::Key_5) << -1 << u"1000"_s
                                  << u"Normál"_s;
    // The focus stays on picture 1 while the choice stays at 0, so reaching a picture by Tab does
    // not check it.
    QTest::newRow("0 on a picture")
        << u"imgField1"_s << QKeyCombination(Qt::Key_0) << 1 << u"1000"_s << u"Normál"_s;
    QTest::newRow("Ctrl+2 on the map")
        << u"plac"_s << QKeyCombination(Qt::ControlModifier, Qt::Key_2) << -1 << u"1000"_s
        << u"Normál"_s;
    QTest::newRow("Alt+3 on a picture")
        << u"imgField0"_s << QKeyCombination(Qt::AltModifier, Qt::Key_3) << 0 << u"1000"_s
        << u"Normál"_s;
}

// As a click on the picture chooses: the checked picture, the label and painting
// follow; on the palette the focus goes to the chosen picture, on the map it stays.
void TestPalette::numberKeysChoose()
{
    QFETCH(QString, where);
    QFETCH(QKeyCombination, key);
    QFETCH(int, focus);
    QFETCH(QString, checked);
    QFETCH(QString, label);
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(gui::tabTo(w.find<QWidget>(where)));
    gui::pressAndRelease(key.key(), key.keyboardModifiers());
    // The -1 is sorted out before picture() is called, so it is never used as an index.
    QCOMPARE(gui::focused(), focus < 0 ? &w.plac() : &w.picture(focus));
    QCOMPARE(w.checkedPictures(), checked);
    QCOMPARE(w.caption(u"lblFieldType"_s), label);
    QCOMPARE(w.plac().TextMatrix(0, 0), QString()); // the map's keys paint on Space and Enter
    // Field 9×9 is painted here only after 0×0 was seen to be empty, so this click cannot hide
    // paint laid by the number key.
    QCOMPARE(paintedType(w), QString::number(checked.indexOf(u'1')));
}

void TestPalette::numberKeysTypeInTheBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");

    QTest::newRow("unit count") << u"txtUnitCount"_s << u"2"_s;
    QTest::newRow("unit list") << u"cmbUnits"_s << u"13"_s;
    // If these digits reached the palette, the final 1 would leave picture 0 chosen, not the
    // picture 1 that the test sets beforehand.
    QTest::newRow("name") << u"txtName"_s << u"4321"_s;
    QTest::newRow("width list") << u"cmbSirka"_s << u"12"_s;
}

// A number typed there is typed: the palette stays as it was.
void TestPalette::numberKeysTypeInTheBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(1);
    w.typeInto(box, typed);
    // The digits must also arrive in the box, in order and in full; an unchanged palette alone
    // would pass if the keys were lost.
    QCOMPARE(w.field(box).text(), typed);
    QCOMPARE(w.checkedPictures(), u"0100"_s);
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Bažina"_s);
}

// Defines main(), so these tests form a program of their own and cannot be linked together with
// another file that does the same.
QTEST_MAIN(TestPalette)
#include "test_palette.moc"
