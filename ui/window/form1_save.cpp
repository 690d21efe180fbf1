#include "form1.h"

#include "map/map_grid.h"
#include "window/save_failure_text.h"
#include "world_save.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

// The message of a failed save. Where buttons show icons, the style makes a new icon for
// each new button, and Qt keeps the pixmaps of every icon it has drawn in its cache after
// the box is gone: every box shows the first one's icon instead, kept in sharedIcon.
QMessageBox *failureMessage(const QString &error, QIcon &sharedIcon, QWidget *parent)
{
    auto *box =
        new QMessageBox(QMessageBox::Critical, u"Orvanta"_s, error, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The message quotes the user's own texts, which must show as typed.
    box->setTextFormat(Qt::PlainText);
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (!ok->icon().isNull()) {
        if (sharedIcon.isNull())
            sharedIcon = ok->icon();
        ok->setIcon(sharedIcon);
    }
    return box;
}

} // namespace

void Form1::cmdSave_Click()
{
    // Window-modal and not waited for, so the editor stays as it was behind it.
    if (QMessageBox *failure = saveShownWorld())
        failure->open();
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
        return failureMessage(saveFailureText(*failure), m_saveFailureIcon, this);
    markUnchanged();
    return nullptr;
}
