#include "form1.h"

#include "controls/choice_combo_box.h"
#include "map/map_grid.h"

#include <QLineEdit>

// Each box hands the world what the user makes of its text. A size list's text changes
// to the item chosen before the list reports the choice, which is a step of the map's
// history (cmbSirka_Click), so only its typing goes to the world from here; any other
// box's every change does, whatever made it.
void Form1::connectWorld()
{
    for (std::size_t i = 0; i < m_settingBoxes.size(); ++i) {
        const auto which = WorldSetting(i);
        const bool sizeList = which == WorldSetting::Width || which == WorldSetting::Height;
        connect(m_settingBoxes[i], sizeList ? &QLineEdit::textEdited : &QLineEdit::textChanged,
                this, [this, which](const QString &text) { m_document.setSetting(which, text); });
    }
    connect(&m_document, &WorldDocument::settingChanged, this, &Form1::showSetting);
    connect(&m_document, &WorldDocument::fieldChanged, this, &Form1::showField);
    connect(&m_document, &WorldDocument::sizeChanged, this, &Form1::showSize);
    connect(&m_document, &WorldDocument::worldReplaced, this, &Form1::showWorld);
}

// The palette and the unit inputs are the user's tools, not the world's: they stay.
void Form1::showWorld()
{
    const WorldSnapshot &world = m_document.world();
    for (std::size_t i = 0; i < m_settingBoxes.size(); ++i)
        m_settingBoxes[i]->setText(world.settings[i]);
    cmbSirka->showChosenItem(world.setting(WorldSetting::Width));
    cmbVyska->showChosenItem(world.setting(WorldSetting::Height));
    setMapSize(world.cols, world.rows);
    for (int row = 0; row < world.rows; ++row) {
        for (int col = 0; col < world.cols; ++col)
            plac->setTextMatrix(row, col, world.cell(row, col));
    }
    plac->setCurrentCell(0, 0);
    plac->Refresh();
    UpdateCellStatus();
}

// A box that shows the text already, as it does when the user typed it, keeps its
// cursor and its own undo.
void Form1::showSetting(WorldSetting which)
{
    const QString &text = m_document.world().setting(which);
    if (m_settingBoxes[std::size_t(which)]->text() == text)
        return;
    if (which == WorldSetting::Width)
        cmbSirka->showChosenItem(text);
    else if (which == WorldSetting::Height)
        cmbVyska->showChosenItem(text);
    else
        m_settingBoxes[std::size_t(which)]->setText(text);
}

void Form1::showField(FieldAt at)
{
    plac->setTextMatrix(at.row, at.col, m_document.world().cell(at.row, at.col));
}

void Form1::showSize()
{
    setMapSize(m_document.world().cols, m_document.world().rows);
    plac->Refresh();
}
