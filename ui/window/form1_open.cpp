#include "form1.h"

#include "controls/choice_combo_box.h"
#include "map/map_grid.h"
#include "read_failure_text.h"
#include "world_reading.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

void Form1::connectOpening()
{
    cmdOpen->setShortcut(QKeySequence::Open);
    cmdOpen->setToolTip(u"Otevřít svět ze souboru (%1)"_s.arg(
        cmdOpen->shortcut().toString(QKeySequence::NativeText)));
    connect(cmdOpen, &QPushButton::clicked, this, &Form1::cmdOpen_Click);
    acceptFileDrops();
}

// Qt's own dialog rather than the system's: it reads in Czech through Qt's translations
// everywhere, and tests and scripts drive it as any other window of the program.
void Form1::cmdOpen_Click()
{
    auto *dialog = new QFileDialog(this, u"Otevřít svět"_s, m_saveFolder,
                                   u"Světy (*.xml);;Všechny soubory (*)"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Opened once the dialog has gone, so that a question or a message has the window.
    connect(dialog, &QFileDialog::fileSelected, this, &Form1::openWorld, Qt::QueuedConnection);
    dialog->open();
}

void Form1::openWorld(const QString &path)
{
    if (!mayLeaveWorld())
        return;
    const std::variant<WorldSnapshot, ReadFailure> read = readWorldFile(path);
    if (const auto *failure = std::get_if<ReadFailure>(&read)) {
        reportFailure(readFailureText(*failure), failure->path);
        return;
    }
    showWorld(std::get<WorldSnapshot>(read));
    startHistory();
    markUnchanged();
}

// The palette and the unit inputs are the user's tools, not the world's: they stay.
void Form1::showWorld(const WorldSnapshot &world)
{
    for (std::size_t i = 0; i < m_settingBoxes.size(); ++i)
        m_settingBoxes[i]->setText(world.settings[i]);
    cmbSirka->showChosenItem(world.setting(WorldSetting::Width));
    cmbVyska->showChosenItem(world.setting(WorldSetting::Height));
    setMapSize(world.cols, world.rows);
    for (int row = 0; row < world.rows; ++row) {
        for (int col = 0; col < world.cols; ++col)
            plac->setCell(row, col, world.cell(row, col), backColorOf(world.cell(row, col)));
    }
    plac->setCurrentCell(0, 0);
    plac->Refresh();
    UpdateCellStatus();
}
