/*
 * Checks which map cells a straight line between two points passes through, and in what order.
 * Each row gives the edges of the columns and rows in pixels, the two end points and the cells
 * expected, written as (column, row). The cases go from plain lines to corners, uneven columns,
 * and lines that begin, end or stay outside the map.
 */
#include "map/cells_on_line.h"

#include <QTest>

using Cells = QList<QPoint>; // (column, row)

class TestCellsOnLine : public QObject
{
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
};

void TestCellsOnLine::walk_data()
{
    QTest::addColumn<QList<int>>("columnEdges");
    QTest::addColumn<QList<int>>("rowEdges");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<Cells>("cells");

    // Five edges bound four columns: column 0 runs from 0 up to but not including 10.
    const QList<int> columns{0, 10, 20, 30, 40};
    const QList<int> rows{0, 10, 20, 30};
    QTest::newRow("within one cell")
        << columns << rows << QPointF(5, 5) << QPointF(7, 3) << Cells{{0, 0}};
    QTest::newRow("along a row") << columns << rows << QPointF(5, 5) << QPointF(35, 5)
                                 << Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    QTest::newRow("up a column") << columns << rows << QPointF(5, 25) << QPointF(5, 5)
                                 << Cells{{0, 2}, {0, 1}, {0, 0}};
    // The line reaches y = 10 at x ≈ 21.7, so it changes row while in column 2.
    QTest::newRow("a shallow slope") << columns << rows << QPointF(5, 5) << QPointF(35, 14)
                                     << Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}};
    QTest::newRow("up and left") << columns << rows << QPointF(35, 25) << QPointF(5, 5)
                                 << Cells{{3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}};
    // At (10, 10) the line meets both edges at once. Both cells beside the corner are listed, the
    // one in the next column first, and then the cell diagonally opposite.
    QTest::newRow("through corners")
        << columns << rows << QPointF(5, 5) << QPointF(25, 25)
        << Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {2, 2}};
    QTest::newRow("down and left through a corner")
        << columns << rows << QPointF(15, 5) << QPointF(5, 15)
        << Cells{{1, 0}, {0, 0}, {1, 1}, {0, 1}};
    QTest::newRow("from an edge, which begins the cell after it")
        << columns << rows << QPointF(10, 5) << QPointF(10, 25) << Cells{{1, 0}, {1, 1}, {1, 2}};
    // Row 1 begins at x = 18.5, inside the wide column 1; the narrow column 2 must not be skipped.
    QTest::newRow("a column one pixel wide")
        << QList<int>{0, 4, 30, 31, 40} << QList<int>{0, 10, 20} << QPointF(2, 2) << QPointF(35, 18)
        << Cells{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}};
    // The line crosses y = 30 at x = 15 and is outside from there on, so column 2 is never
    // entered.
    QTest::newRow("out across the last row's edge")
        << columns << rows << QPointF(5, 25) << QPointF(25, 35) << Cells{{0, 2}, {1, 2}};
    QTest::newRow("out across the first column's edge")
        << columns << rows << QPointF(15, 15) << QPointF(-15, 0) << Cells{{1, 1}, {0, 1}, {0, 0}};
    QTest::newRow("out through the far corner")
        << columns << rows << QPointF(25, 15) << QPointF(50, 40)
        << Cells{{2, 1}, {3, 1}, {2, 2}, {3, 2}};
    QTest::newRow("in from above")
        << columns << rows << QPointF(35, -20) << QPointF(35, 15) << Cells{{3, 0}, {3, 1}};
    QTest::newRow("across from outside to outside")
        << columns << rows << QPointF(-10, 5) << QPointF(50, 5)
        << Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // The line keeps to x + y = -5, so it misses the map's corner at (0, 0).
    QTest::newRow("past a corner, outside")
        << columns << rows << QPointF(-10, 5) << QPointF(5, -10) << Cells{};
    // An edge belongs to the cell after it, and none follows the last one; the first column's
    // edge, in the next row, does begin a cell.
    QTest::newRow("outside, along the last row's edge")
        << columns << rows << QPointF(5, 30) << QPointF(35, 30) << Cells{};
    QTest::newRow("inside, along the first column's edge")
        << columns << rows << QPointF(0, 5) << QPointF(0, 25) << Cells{{0, 0}, {0, 1}, {0, 2}};
    // x = 10 is crossed at y = 9.875, before y = 10, so cell (1, 0) comes between. Points rounded
    // to whole pixels would lose that order.
    QTest::newRow("between pixels") << columns << rows << QPointF(9.5, 9.5) << QPointF(10.5, 10.25)
                                    << Cells{{0, 0}, {1, 0}, {1, 1}};
}

void TestCellsOnLine::walk()
{
    QFETCH(QList<int>, columnEdges);
    QFETCH(QList<int>, rowEdges);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(Cells, cells);
    const std::vector<QPoint> walked = cellsOnLine(from, to, columnEdges, rowEdges);
    // Copied into a list to match the column's type; the comparison covers order and repeats as
    // well as the cells themselves.
    QCOMPARE(Cells(walked.begin(), walked.end()), cells);
}

QTEST_GUILESS_MAIN(TestCellsOnLine)
#include "test_cells_on_line.moc"
