#pragma once

// Everything a person sees of the window, to compare before and after a command that
// must leave it as it was.

#include "form_window.h"

#include <QLineEdit>

#include <utility>

struct WindowState
{
    explicit WindowState(const FormWindow &w)
    {
        const MapGrid &grid = w.plac();
        size = {grid.Rows(), grid.Cols()};
        currentCell = {grid.Row(), grid.Col()};
        status = w.status();
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) {
                cells << grid.TextMatrix(r, c);
                colours << gui::cellColour(grid, r, c).rgb();
            }
        }
        for (const QLineEdit *box : w.form.findChildren<QLineEdit *>())
            texts << box->text();
        palette = w.checkedPictures() + w.caption(QStringLiteral("lblFieldType"));
    }
    bool operator==(const WindowState &) const = default;

    std::pair<int, int> size; // rows, columns
    std::pair<int, int> currentCell;
    QString status;
    QStringList cells;
    QList<QRgb> colours;
    QStringList texts;
    QString palette; // the checked pictures and the field-type label
};
