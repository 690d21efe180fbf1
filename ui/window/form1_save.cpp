#include "form1.h"

#include "map/map_grid.h"
#include "window/save_failure_text.h"
#include "world_save.h"

#include <QAbstractButton>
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
    if (const std::optional<SaveFailure> failure = saveWorld(world, m_saveFolder))
        reportSaveFailure(saveFailureText(*failure));
}

void Form1::reportSaveFailure(const QString &error)
{
    // Window-modal and not waited for, so the editor stays as it was behind it.
    auto *box = new QMessageBox(QMessageBox::Critical, u"Orvanta"_s, error, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The message quotes the user's own texts, which must show as typed.
    box->setTextFormat(Qt::PlainText);
    // Where buttons show icons, the style makes a new icon for each new button, and Qt
    // keeps the pixmaps of every icon it has drawn in its cache after the box is gone:
    // every box shows the first one's icon instead.
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (!ok->icon().isNull()) {
        if (m_saveFailureIcon.isNull())
            m_saveFailureIcon = ok->icon();
        ok->setIcon(m_saveFailureIcon);
    }
    box->open();
}
