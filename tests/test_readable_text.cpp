#include "form_window.h"
#include "screen_pixels.h"

#include <QTest>
#include <QtMath>

using namespace Qt::StringLiterals;

class TestReadableText : public QObject
{
    Q_OBJECT

private slots:
    void fieldTextStandsOut_data();
    void fieldTextStandsOut();
};

void TestReadableText::fieldTextStandsOut_data()
{
    QTest::addColumn<int>("fieldType");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("Normál") << 0 << QColor(90, 150, 40);
    QTest::newRow("Bažina") << 1 << QColor(160, 110, 0);
    QTest::newRow("Skála") << 2 << QColor(120, 120, 120);
    QTest::newRow("Nedobytné") << 3 << QColor(60, 60, 60);
}

// The painted field's text, measured where it is inked most, must stand out against the
// field's colour by the accessibility guidelines' 4.5:1. The current-cell frame is moved
// off the field first, and the grid lines are left out.
void TestReadableText::fieldTextStandsOut()
{
    QFETCH(int, fieldType);
    QFETCH(QColor, colour);
    FormWindow w;
    QVERIFY(w.exposed());
    MapGrid &grid = w.plac();
    w.selectFieldType(fieldType);
    gui::clickCell(grid, 2, 2);
    QCOMPARE(grid.TextMatrix(2, 2), u"%1;;"_s.arg(fieldType));
    gui::pressAndRelease(Qt::Key_Down);
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(gui::cellColour(grid, 2, 2), colour);

    const QImage shot = screen::shot(*grid.viewport());
    const int clear = qCeil(shot.devicePixelRatio());
    const QRect cell =
        screen::devicePixels(shot, grid.cellRect(2, 2)).adjusted(clear, clear, -clear, -clear);
    double best = 1;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            best = std::max(best, screen::contrast(shot.pixelColor(x, y), colour));
    }
    QVERIFY2(best >= 4.5, qPrintable(u"contrast %1:1"_s.arg(best, 0, 'f', 2)));
}

QTEST_MAIN(TestReadableText)
#include "test_readable_text.moc"
