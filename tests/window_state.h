#pragma once

// What a person sees of the map, and of the whole window, to compare before and after a
// command.

#include "form_window.h"

#include <QLineEdit>

#include <utility>

// The map as a person sees it: its size, and each field's text and colour, from one
// picture of the grid.
struct MapSeen
{
    explicit MapSeen(const MapGrid &grid) : rows(grid.Rows()), cols(grid.Cols())
    {
        const QImage shot = grid.viewport()->grab().toImage();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                texts << grid.TextMatrix(r, c);
                colours << gui::cellColour(shot, grid, r, c).rgb();
            }
        }
    }
    bool operator==(const MapSeen &) const = default;

    int rows;
    int cols;
    QStringList texts;
    QList<QRgb> colours;
};

struct WindowState
{
    explicit WindowState(const FormWindow &w) : map(w.plac())
    {
        const MapGrid &grid = w.plac();
        currentCell = {grid.Row(), grid.Col()};
        status = w.status();
        for (const QLineEdit *box : w.form.findChildren<QLineEdit *>())
            texts << box->text();
        palette = w.checkedPictures() + w.caption(QStringLiteral("lblFieldType"));
    }
    bool operator==(const WindowState &) const = default;

    MapSeen map;
    std::pair<int, int> currentCell;
    QString status;
    QStringList texts;
    QString palette; // the checked pictures and the field-type label
};
