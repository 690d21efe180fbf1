/*
 * Plays mouse drags over the editor's map and checks which fields they paint. Each data row gives
 * a button, a path of points measured in fields, the fields that should end up painted and the
 * status line left behind. The test sets the field type and unit, sends the path to the grid and
 * passes the grid to expectPainted(), which reads all 100 fields, so one painted by mistake fails
 * just like one left out. The second test carries a stroke on without the left button.
 */
#include "form_window.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Fields = QList<QPoint>; // (column, row)

namespace {

// Every field of the map is checked: the painted ones hold the text and Skála's grey,
// and no other field was touched.
void expectPainted(const MapGrid &grid, const Fields &painted, const QString &text)
{
    // A failing check returns from this helper alone: the test is marked as failed, but the caller
    // still runs its own checks.
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            // A QPoint holds the column as x and the row as y, while TextMatrix() and cellColour()
            // take the row first.
            const bool paintedHere = painted.contains(QPoint(col, row));
            QVERIFY2(grid.TextMatrix(row, col) == (paintedHere ? text : QString()),
                     qPrintable(u"row %1, column %2: %3"_s.arg(row).arg(col).arg(
                         grid.TextMatrix(row, col))));
        }
    }
    for (QPoint field : painted)
        QCOMPARE(gui::cellColour(grid, field.y(), field.x()), QColor(120, 120, 120));
}

} // namespace

class TestStroke : public QObject
{
    Q_OBJECT

private slots:
    void dragPaintsEveryFieldPassed_data();
    void dragPaintsEveryFieldPassed();
    void moveWithoutTheLeftButtonPaintsNothing_data();
    void moveWithoutTheLeftButtonPaintsNothing();
};

void TestStroke::dragPaintsEveryFieldPassed_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<QPointF>>("path"); // in fields, see gui::fieldPoint
    // Order does not count: expectPainted() only asks whether the list contains a field.
    QTest::addColumn<Fields>("painted");
    // Row × column, then that field's text: "2×1" is row 2, column 1.
    QTest::addColumn<QString>("status");

    const Qt::MouseButton left = Qt::LeftButton;
    QTest::newRow("a click moving about its field")
        << left << QList<QPointF>{{1.5, 2.5}, {1.1, 2.1}, {1.9, 2.9}} << Fields{{1, 2}}
        << u"2×1  2;Beruška;3"_s;
    QTest::newRow("along a row, field by field")
        << left << QList<QPointF>{{1.5, 2.5}, {2.5, 2.5}, {3.5, 2.5}, {4.5, 2.5}}
        << Fields{{1, 2}, {2, 2}, {3, 2}, {4, 2}} << u"2×4  2;Beruška;3"_s;
    QTest::newRow("along a row in one jump")
        << left << QList<QPointF>{{1.5, 2.5}, {6.5, 2.5}}
        << Fields{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}} << u"2×6  2;Beruška;3"_s;
    // The line falls two rows for each column. It leaves column 0 at height 1.5, so row 1 is
    // painted in both columns 0 and 1, and the same happens in rows 3 and 5.
    QTest::newRow("a slant in one jump")
        << left << QList<QPointF>{{0.5, 0.5}, {3.5, 6.5}}
        << Fields{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {3, 6}}
        << u"6×3  2;Beruška;3"_s;
    QTest::newRow("back over painted fields")
        << left << QList<QPointF>{{1.5, 2.5}, {3.5, 2.5}, {1.5, 2.5}}
        << Fields{{1, 2}, {2, 2}, {3, 2}} << u"2×1  2;Beruška;3"_s;
    // The way from column 2 to column 5 lies above the map, so columns 3 and 4 stay empty.
    QTest::newRow("off the top and back down another column")
        << left
        << QList<QPointF>{{1.5, 2.5}, {2.5, 2.5}, {2.5, -1}, {5.5, -1}, {5.5, 4.5}, {6.5, 4.5}}
        << Fields{{1, 2}, {2, 2}, {2, 1}, {2, 0}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {6, 4}}
        << u"4×6  2;Beruška;3"_s;
    // The line enters column 2 at a height of about 9.8, just before it leaves the map at 10, so
    // field (2, 9) counts although no mouse event falls on it.
    QTest::newRow("a flick from column 0, row 7 to just below the map")
        << left << QList<QPointF>{{0.5, 7.5}, {2.2, 10.1}}
        << Fields{{0, 7}, {0, 8}, {1, 8}, {1, 9}, {2, 9}} << u"9×2  2;Beruška;3"_s;
    QTest::newRow("the same flick ending on the map")
        << left << QList<QPointF>{{0.5, 7.5}, {2.2, 9.9}}
        << Fields{{0, 7}, {0, 8}, {1, 8}, {1, 9}, {2, 9}} << u"9×2  2;Beruška;3"_s;
    QTest::newRow("off the left from the pressed field, flicked back along a row")
        << left << QList<QPointF>{{0.5, 2.5}, {-1, 2.5}, {-1, 6.5}, {3.5, 6.5}}
        << Fields{{0, 2}, {0, 6}, {1, 6}, {2, 6}, {3, 6}} << u"6×3  2;Beruška;3"_s;
    QTest::newRow("off the left and back to the pressed field")
        << left << QList<QPointF>{{0.5, 2.5}, {-1, 2.5}, {0.5, 2.5}} << Fields{{0, 2}}
        << u"2×0  2;Beruška;3"_s;
    QTest::newRow("let go off the top after a stroke")
        << left << QList<QPointF>{{1.5, 2.5}, {3.5, 2.5}, {3.5, -1}}
        << Fields{{1, 2}, {2, 2}, {3, 2}, {3, 1}, {3, 0}} << u"0×3  2;Beruška;3"_s;
    // The pressed field becomes current but is not painted when the pointer leaves straight over
    // the edge and is released there. The row above differs by coming back over the map, the row
    // below by crossing other fields.
    QTest::newRow("a press let go off the map")
        << left << QList<QPointF>{{0.5, 2.5}, {-1, 2.5}} << Fields{} << u"2×0  "_s;
    QTest::newRow("a press flicked off the map across other fields")
        << left << QList<QPointF>{{1.5, 2.5}, {1.5, -1}} << Fields{{1, 2}, {1, 1}, {1, 0}}
        << u"0×1  2;Beruška;3"_s;
    // The right button picks the pressed field, which becomes current, and paints nothing.
    QTest::newRow("the right button")
        << Qt::RightButton << QList<QPointF>{{1.5, 2.5}, {4.5, 2.5}} << Fields{} << u"2×1  "_s;
    // Unlike the right button, this one makes no field current, so the status keeps its opening
    // text.
    QTest::newRow("the middle button") << Qt::MiddleButton << QList<QPointF>{{1.5, 2.5}, {4.5, 2.5}}
                                       << Fields{} << u"Informace o políčku: "_s;
}

void TestStroke::dragPaintsEveryFieldPassed()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<QPointF>, path);
    QFETCH(Fields, painted);
    QFETCH(QString, status);
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(2);
    w.choose(u"cmbUnits"_s, u"Beruška"_s);
    w.typeInto(u"txtUnitCount"_s, u"3"_s);
    const MapGrid &grid = w.plac();
    gui::drag(grid, path, button);
    expectPainted(grid, painted, u"2;Beruška;3"_s);
    QCOMPARE(w.status(), status);
}

// A stroke whose release went to another window ends when the pointer comes back over
// the map without the left button: the fields it then passes stay as they were, with
// no button held or with the right one.
void TestStroke::moveWithoutTheLeftButtonPaintsNothing_data()
{
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::newRow("no button") << Qt::MouseButtons(Qt::NoButton);
    QTest::newRow("the right button") << Qt::MouseButtons(Qt::RightButton);
}

void TestStroke::moveWithoutTheLeftButtonPaintsNothing()
{
    QFETCH(Qt::MouseButtons, held);
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(2);
    const MapGrid &grid = w.plac();
    gui::pressAndMove(grid, {{1.5, 2.5}, {3.5, 2.5}});
    gui::moveHolding(grid, {{3.5, 5.5}, {6.5, 5.5}, {6.5, 8.5}}, held);
    // Columns 1 to 3 of row 2 come from the stroke itself. No unit was chosen, hence the two empty
    // parts of "2;;", and the status stays at the last painted field.
    expectPainted(grid, {{1, 2}, {2, 2}, {3, 2}}, u"2;;"_s);
    QCOMPARE(w.status(), u"2×3  2;;"_s);
}

QTEST_MAIN(TestStroke)
#include "test_stroke.moc"
