#include "form1.h"

#include "map/map_grid.h"
#include "save_failure_text.h"
#include "world_save.h"

#include <QLineEdit>
#include <QMessageBox>

void Form1::cmdSave_Click()
{
    if (QMessageBox *failure = saveShownWorld())
        failure->open(); // window-modal and not waited for, as reportFailure shows one
}

QMessageBox *Form1::saveShownWorld()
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
    if (const std::optional<SaveFailure> failure = saveWorld(world, m_saveFolder))
        return failureMessage(saveFailureText(*failure), failure->file);
    markUnchanged();
    return nullptr;
}
