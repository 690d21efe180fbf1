// The window's icon at the sizes a caption and a task bar show, as a person sees it:
// an insect that is the same on its left and its right, in the colours of an icon of
// 16 colours on a transparent background.

#include "form_window.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Windows' 16-colour palette.
const QList<QRgb> sixteenColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage iconFrame(const FormWindow &w, int size)
{
    return w.form.windowIcon()
        .pixmap(QSize(size, size), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void smallFrameIsTheSameMirrored_data();
    void smallFrameIsTheSameMirrored();
    void smallFrameHasOnlyTheSixteenColours_data();
    void smallFrameHasOnlyTheSixteenColours();
};

void TestWindowIcon::smallFrameIsTheSameMirrored_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("caption, 16 px") << 16;
    QTest::newRow("caption at 150 %, 24 px") << 24;
}

void TestWindowIcon::smallFrameIsTheSameMirrored()
{
    QFETCH(int, size);
    FormWindow w;
    const QImage frame = iconFrame(w, size);
    QCOMPARE(frame.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size / 2; ++x) {
            QVERIFY2(frame.pixel(x, y) == frame.pixel(size - 1 - x, y),
                     qPrintable(u"row %1, columns %2 and %3"_s.arg(y).arg(x).arg(size - 1 - x)));
        }
    }
}

void TestWindowIcon::smallFrameHasOnlyTheSixteenColours_data()
{
    smallFrameIsTheSameMirrored_data();
}

// Every pixel is fully transparent or one of the 16 colours, and the insect's parts
// are there: a green body, grey legs, yellow eyes.
void TestWindowIcon::smallFrameHasOnlyTheSixteenColours()
{
    QFETCH(int, size);
    FormWindow w;
    const QImage frame = iconFrame(w, size);
    QSet<QRgb> used;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = frame.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            QVERIFY2(qAlpha(pixel) == 255 &&
                         sixteenColours.contains(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))),
                     qPrintable(u"(%1, %2): %3"_s.arg(x).arg(y).arg(
                         QColor::fromRgba(pixel).name(QColor::HexArgb))));
            used << pixel;
        }
    }
    for (const QRgb named : {qRgb(0, 128, 0), qRgb(128, 128, 128), qRgb(255, 255, 0)})
        QVERIFY2(used.contains(named), qPrintable(u"%1 is missing"_s.arg(QColor(named).name())));
}

QTEST_MAIN(TestWindowIcon)
#include "test_window_icon.moc"
