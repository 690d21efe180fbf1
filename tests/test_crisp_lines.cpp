#include "form_window.h"
#include "screen_pixels.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int mapSide = 10;
const QRgb emptyCell = qRgb(255, 255, 255);

// The widths in device pixels of the lines that a line of pixels crosses, "1 1 2".
QString widthsText(const QList<int> &widths)
{
    QStringList texts;
    for (int width : widths)
        texts << QString::number(width);
    return texts.join(u' ');
}

// As many lines as expected, each as many device pixels wide as the others.
bool equallyWide(const QList<int> &widths, int lines)
{
    return widths.size() == lines &&
           std::all_of(widths.begin(), widths.end(), [&](int w) { return w == widths.first(); });
}

} // namespace

class TestCrispLines : public QObject
{
    Q_OBJECT

private slots:
    void gridLinesAreEquallyWide();
    void tileFramesAreEquallyWide_data();
    void tileFramesAreEquallyWide();
};

// A line through the middle of a row of empty cells crosses one grid line per column,
// and one down a column crosses one per row.
void TestCrispLines::gridLinesAreEquallyWide()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const MapGrid &grid = w.plac();
    const QImage shot = screen::shot(*grid.viewport());
    const QRect middleCell = screen::devicePixels(shot, grid.cellRect(5, 5));
    const int y = middleCell.center().y();
    const int x = middleCell.center().x();
    const QList<int> across = screen::runsUnlike(screen::row(shot, y, 0, shot.width()), emptyCell);
    const QList<int> down =
        screen::runsUnlike(screen::column(shot, x, 0, shot.height()), emptyCell);
    QVERIFY2(equallyWide(across, mapSide), qPrintable(u"across: "_s + widthsText(across)));
    QVERIFY2(equallyWide(down, mapSide), qPrintable(u"down: "_s + widthsText(down)));
    QCOMPARE(down.first(), across.first());
}

void TestCrispLines::tileFramesAreEquallyWide_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("frame");

    QTest::newRow("Normál") << 0 << false << QColor(220, 0, 0);
    QTest::newRow("Bažina") << 1 << false << QColor(220, 0, 0);
    QTest::newRow("Skála") << 2 << false << QColor(220, 0, 0);
    QTest::newRow("Nedobytné") << 3 << false << QColor(140, 140, 140);
    // The pressed look's single-line border in the text colour, over the tile's frame.
    QTest::newRow("Normál pressed") << 0 << true << QColor(0, 0, 0);
    QTest::newRow("Skála pressed") << 2 << true << QColor(0, 0, 0);
}

// The tile's one-pixel frame is as wide on every side, measured a quarter of the way
// in, clear of the zigzag cross of the impassable tile.
void TestCrispLines::tileFramesAreEquallyWide()
{
    QFETCH(int, index);
    QFETCH(bool, pressed);
    QFETCH(QColor, frame);
    FormWindow w;
    QVERIFY(w.exposed());
    QWidget &picture = w.picture(index);
    if (pressed)
        gui::press(picture, picture.rect().center());
    const QImage shot = screen::shot(picture);
    if (pressed)
        gui::release(picture, picture.rect().center());
    const int quarterX = shot.width() / 4;
    const int quarterY = shot.height() / 4;
    const QList<QRgb> across = screen::row(shot, quarterY, 0, shot.width());
    const QList<QRgb> down = screen::column(shot, quarterX, 0, shot.height());
    const auto frameRun = [&](const QList<QRgb> &pixels, bool fromTheEnd) {
        int run = 0;
        for (qsizetype i = 0; i < pixels.size(); ++i) {
            if (pixels[fromTheEnd ? pixels.size() - 1 - i : i] != frame.rgb())
                break;
            ++run;
        }
        return run;
    };
    const QList<int> sides{frameRun(across, false), frameRun(across, true), frameRun(down, false),
                           frameRun(down, true)};
    QVERIFY2(sides.first() > 0, "no frame");
    QVERIFY2(equallyWide(sides, 4),
             qPrintable(u"left, right, top, bottom: "_s + widthsText(sides)));
}

QTEST_MAIN(TestCrispLines)
#include "test_crisp_lines.moc"
