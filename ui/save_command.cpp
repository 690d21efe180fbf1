#include "form1.h"

#include "map_grid.h"
#include "world_save.h"

#include <QLineEdit>
#include <QMessageBox>

using namespace Qt::StringLiterals;

void Form1::cmdSave_Click()
{
    WorldSnapshot world;
    for (std::size_t i = 0; i < m_settingBoxes.size(); ++i)
        world.settings[i] = m_settingBoxes[i]->text();
    world.rows = plac->Rows();
    world.cols = plac->Cols();
    world.cells.reserve(world.rows * world.cols);
    for (int row = 0; row < world.rows; ++row) {
        for (int col = 0; col < world.cols; ++col)
            world.cells << plac->TextMatrix(row, col);
    }
    const SaveOutcome outcome = saveWorld(world, m_saveFolder);
    if (!outcome.saved())
        reportSaveFailure(outcome.error);
}

void Form1::reportSaveFailure(const QString &error)
{
    // One box serves every failure: each new box would bring new icons, and Qt keeps the
    // pixmaps of every icon it has drawn in its cache long after the box is gone.
    if (!m_saveFailureBox) {
        m_saveFailureBox =
            new QMessageBox(QMessageBox::Critical, u"Orvanta"_s, {}, QMessageBox::Ok, this);
        // The message quotes the user's own texts, which must show as typed.
        m_saveFailureBox->setTextFormat(Qt::PlainText);
    }
    m_saveFailureBox->setText(error);
    // Window-modal and not waited for, so the editor stays as it was behind it.
    m_saveFailureBox->open();
}
