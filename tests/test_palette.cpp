#include "form_window.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The pressed look is a single-line border in the text colour, over the tile's own frame.
bool looksPressed(QWidget &picture)
{
    const QImage shot = picture.grab().toImage();
    return shot.pixelColor(0, 0) == picture.palette().color(QPalette::WindowText);
}

QList<bool> pressedLooks(const FormWindow &w)
{
    QList<bool> looks;
    for (int i = 0; i < 4; ++i)
        looks << looksPressed(w.picture(i));
    return looks;
}

const QList<bool> noneLooksPressed{false, false, false, false};

// The field type that painting uses now, read off a painted field's text.
QString paintedType(FormWindow &w)
{
    gui::clickCell(w.plac(), 9, 9);
    return w.plac().TextMatrix(9, 9).left(1);
}

} // namespace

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
    void doubleClickSelectsLikeAClick();
    void keyboardSelects();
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
    for (int i = 0; i < 2; ++i) {
        w.selectFieldType(index);
        QCOMPARE(w.caption(u"lblFieldType"_s), name);
        QCOMPARE(pressedLooks(w), noneLooksPressed);
    }
    QCOMPARE(paintedType(w), QString::number(index));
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
    QTest::mouseMove(gui::windowOf(rock), gui::inWindow(w.picture(0), {5, 5}));
    QTest::mouseMove(gui::windowOf(rock), gui::inWindow(w.plac(), {50, 50}));
    QCOMPARE(pressedLooks(w), QList<bool>({false, false, true, false}));
    gui::release(rock, rock.rect().center(), button);
    QCOMPARE(pressedLooks(w), noneLooksPressed);
    QCOMPARE(w.caption(u"lblFieldType"_s), button == Qt::LeftButton ? u"Skála"_s : u"Normál"_s);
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
    w.selectFieldType(2);
    QWidget &impassable = w.picture(3);
    gui::press(impassable, {10, 10});
    const QPoint away =
        where.isEmpty() ? QPoint(-40, -40) : gui::inWindow(w.find<QWidget>(where), {8, 8});
    QTest::mouseMove(gui::windowOf(impassable), away);
    QTest::mouseRelease(gui::windowOf(impassable), Qt::LeftButton, {}, away);
    QCOMPARE(pressedLooks(w), noneLooksPressed);
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Skála"_s);
    QCOMPARE(paintedType(w), u"2"_s);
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

void TestPalette::keyboardSelects()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(gui::tabTo(w.picture(3)));
    gui::pressAndRelease(Qt::Key_Space);
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Nedobytné"_s);
    QVERIFY(gui::tabTo(w.plac()));
    gui::pressAndRelease(Qt::Key_Return);
    QCOMPARE(w.plac().TextMatrix(0, 0), u"3;;"_s);
}

QTEST_MAIN(TestPalette)
#include "test_palette.moc"
