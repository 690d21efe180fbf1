#include "bench_worlds.h"
#include "gui_driver.h"
#include "map/map_grid.h"
#include "window/form1.h"
#include "world_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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

// The largest world's file in folder; an empty path if it could not be written.
QString writeFullWorld(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("velky.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*worldFileBytes(fullWorld())) < 0)
        return {};
    return path;
}

// A shown window that has opened the largest world, which it shows as written.
bool openFullWorld(Form1 &form, const QString &path)
{
    form.openWorld(path);
    QCoreApplication::processEvents();
    const MapGrid *grid = form.findChild<MapGrid *>();
    return grid->Rows() == 15 && grid->TextMatrix(14, 14) == fullWorld().cell(14, 14);
}

// The whole open of the file, as the user's command, a drop or the command line does it.
void BM_Open_Ours(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString path = writeFullWorld(folder);
    Form1 form(folder.path());
    showUntilExposed(form);
    if (!openFullWorld(form, path))
        state.SkipWithError("the world was not shown");
    for (auto _ : state) {
        form.openWorld(path);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Open_Ours);

// One more field of a stroke across the largest map, and its repaint. With the button
// held, the pointer moves on field by field along a path that winds row by row over
// the map; each stroke goes back the way the one before came, so that no press lands
// where the last one did, which would make a double-click.
void BM_Stroke(benchmark::State &state)
{
    constexpr int fields = 15 * 15;
    const QTemporaryDir folder;
    Form1 form(folder.path());
    showUntilExposed(form);
    if (!openFullWorld(form, writeFullWorld(folder)))
        state.SkipWithError("the world was not shown");
    const MapGrid *grid = form.findChild<MapGrid *>();
    QWindow *window = form.windowHandle();
    int stroke = 0;
    const auto pointOnPath = [&](int step) {
        const int i = stroke % 2 ? fields - 1 - step : step;
        const int row = i / 15;
        const int col = row % 2 ? 14 - i % 15 : i % 15;
        return gui::fieldPoint(*grid, QPointF(col + 0.5, row + 0.5));
    };
    QTest::mousePress(window, Qt::LeftButton, {}, pointOnPath(0));
    int step = 1;
    for (auto _ : state) {
        if (step == fields) {
            state.PauseTiming();
            QTest::mouseRelease(window, Qt::LeftButton, {}, pointOnPath(fields - 1));
            ++stroke;
            QTest::mousePress(window, Qt::LeftButton, {}, pointOnPath(0));
            step = 1;
            state.ResumeTiming();
        }
        QTest::mouseMove(window, pointOnPath(step++));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, pointOnPath(step - 1));
    if (grid->TextMatrix(0, 1) != QStringLiteral("0;;"))
        state.SkipWithError("the stroke painted nothing");
}
BENCHMARK(BM_Stroke);

// Shift+Space on the empty 15 × 15 map, which fills all of it, and the repaint; the
// fill is taken back between the runs, unmeasured.
void BM_Fill(benchmark::State &state)
{
    const QTemporaryDir folder;
    Form1 form(folder.path());
    showUntilExposed(form);
    auto *width = form.findChild<QComboBox *>(QStringLiteral("cmbSirka"));
    auto *height = form.findChild<QComboBox *>(QStringLiteral("cmbVyska"));
    for (QComboBox *side : {width, height}) {
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(side, Qt::Key_Down);
    }
    MapGrid *grid = form.findChild<MapGrid *>();
    if (grid->Rows() != 15 || grid->Cols() != 15)
        state.SkipWithError("the map is not 15 × 15");
    grid->setFocus();
    QWindow *window = form.windowHandle();
    for (auto _ : state) {
        QTest::keyClick(window, Qt::Key_Space, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (grid->TextMatrix(14, 14) != QStringLiteral("0;;"))
            state.SkipWithError("the fill did not reach the far corner");
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        if (!grid->TextMatrix(14, 14).isEmpty())
            state.SkipWithError("the fill was not taken back");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Fill);

// Only the grid's part of an open: the cells' texts as the open left them, taken
// beforehand and set again, and the repaint.
void BM_Open_Floor(benchmark::State &state)
{
    const QTemporaryDir folder;
    Form1 form(folder.path());
    showUntilExposed(form);
    if (!openFullWorld(form, writeFullWorld(folder)))
        state.SkipWithError("the world was not shown");
    MapGrid *grid = form.findChild<MapGrid *>();
    QStringList cells;
    for (int row = 0; row < grid->Rows(); ++row) {
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
    }
    for (auto _ : state) {
        auto cell = cells.cbegin();
        for (int row = 0; row < grid->Rows(); ++row) {
            for (int col = 0; col < grid->Cols(); ++col, ++cell)
                grid->setTextMatrix(row, col, *cell);
        }
        grid->Refresh();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Open_Floor);

// The heap that the history holds for each of a thousand steps (all it keeps) on the
// largest world, measured as glibc's bytes in use before and after them. Its time is
// not the point: one run is enough.
void measureStepBytes(benchmark::State &state, const std::function<void(Form1 &)> &step)
{
    constexpr int steps = 1000;
    const QTemporaryDir folder;
    Form1 form(folder.path());
    showUntilExposed(form);
    if (!openFullWorld(form, writeFullWorld(folder)))
        state.SkipWithError("the world was not shown");
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < steps; ++i)
            step(form);
        QCoreApplication::processEvents();
        state.counters["bytes_per_step"] = double(mallinfo2().uordblks - before) / steps;
    }
}

// Space on the map: each paint keeps the text that it painted over.
void BM_HistoryBytes_Paint(benchmark::State &state)
{
    measureStepBytes(
        state, [](Form1 &form) { QTest::keyClick(form.findChild<MapGrid *>(), Qt::Key_Space); });
}
BENCHMARK(BM_HistoryBytes_Paint)->Iterations(1);

// The width list stepped down and up by a key: every other step drops a column of 15
// fields, each with its own text, and keeps them.
void BM_HistoryBytes_Resize(benchmark::State &state)
{
    int keys = 0;
    measureStepBytes(state, [&keys](Form1 &form) {
        auto *width = form.findChild<QComboBox *>(QStringLiteral("cmbSirka"));
        QTest::keyClick(width, keys++ % 2 ? Qt::Key_Down : Qt::Key_Up);
    });
}
BENCHMARK(BM_HistoryBytes_Resize)->Iterations(1);

// A stroke over every field, winding row by row: the first keeps every field's text,
// the later ones the one text that they all hold.
void BM_HistoryBytes_Stroke(benchmark::State &state)
{
    measureStepBytes(state, [](Form1 &form) {
        QList<QPointF> path;
        for (int row = 0; row < 15; ++row) {
            path.append(QPointF(row % 2 ? 14.5 : 0.5, row + 0.5));
            path.append(QPointF(row % 2 ? 0.5 : 14.5, row + 0.5));
        }
        gui::drag(*form.findChild<MapGrid *>(), path);
    });
}
BENCHMARK(BM_HistoryBytes_Stroke)->Iterations(1);

} // namespace
