#include "map/map_grid.h"
#include "window/form1.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

// Shows the window and runs the event loop until it is on screen and painted, without
// the sleeps of QTest's waiting functions.
void showUntilExposed(QWidget &window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// One key on the map grid of a shown window, and the repaint it causes.
void pressOnGrid(benchmark::State &state, Qt::Key key)
{
    const QTemporaryDir folder;
    Form1 form(folder.path());
    showUntilExposed(form);
    QWidget *grid = form.findChild<MapGrid *>();
    for (auto _ : state) {
        QTest::keyClick(grid, key);
        QCoreApplication::processEvents();
    }
}

void BM_Paint(benchmark::State &state)
{
    pressOnGrid(state, Qt::Key_Space); // PaintCurrentCell
}
BENCHMARK(BM_Paint);

void BM_StatusUpdate(benchmark::State &state)
{
    pressOnGrid(state, Qt::Key_A); // UpdateCellStatus alone
}
BENCHMARK(BM_StatusUpdate);

void BM_Startup_Ours(benchmark::State &state)
{
    const QTemporaryDir folder;
    for (auto _ : state) {
        Form1 form(folder.path());
        showUntilExposed(form);
    }
}
BENCHMARK(BM_Startup_Ours);

void BM_Startup_Floor(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget window;
        window.setFixedSize(579, 373);
        QTableWidget table(10, 10, &window);
        table.setGeometry(0, 88, 265, 249);
        showUntilExposed(window);
    }
}
BENCHMARK(BM_Startup_Floor);

} // namespace
