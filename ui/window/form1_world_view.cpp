#include "form1.h"

#include "controls/choice_combo_box.h"
#include "map/map_grid.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

// Each box hands the world what the user makes of its text. A size list also changes
// its text itself, to the item it steps from or to, and the world follows that too; a
// choice is then a step of the map's history (cmbSirka_Click). The world goes before the
// boxes when the window does, so what they tell it is connected through it.
void Form1::connectWorld()
{
    WorldDocument *world = &m_document;
    for (std::size_t i = 0; i < m_settingBoxes.size(); ++i) {
        const auto which = WorldSetting(i);
        const auto typed = [world, which](const QString &text) {
            world->setSetting(which, text);
        };
        if (which != WorldSetting::Width && which != WorldSetting::Height) {
            connect(m_settingBoxes[i], &QLineEdit::textChanged, world, typed);
            continue;
        }
        connect(m_settingBoxes[i], &QLineEdit::textEdited, world, typed);
        connect(m_settingBoxes[i], &QLineEdit::textChanged, world,
                [world, which](const QString &text) { world->followListText(which, text); });
    }
    connect(&m_document, &WorldDocument::fieldChanged, this, &Form1::showField);
    connect(&m_document, &WorldDocument::sizeChanged, this, &Form1::showSize);
    connect(&m_document, &WorldDocument::worldReplaced, this, &Form1::showWorld);
    connect(&m_document, &WorldDocument::settingChanged, this, [this](WorldSetting which) {
        if (which == WorldSetting::Name)
            showTitle();
    });
    connect(&m_document, &WorldDocument::modifiedChanged, this, &QWidget::setWindowModified);
    showTitle();
}

// The file that "Uložit" writes, with "*" while it would change the file. A "[*]" of the
// user's name is doubled, which Qt shows as typed.
void Form1::showTitle()
{
    QString name = m_document.world().setting(WorldSetting::Name);
    setWindowTitle(u"%1.xml[*] – Orvanta"_s.arg(name.replace(u"[*]"_s, u"[*][*]"_s)));
    setWindowModified(m_document.isModified());
}

// The palette and the unit inputs are the user's tools, not the world's: they stay.
void Form1::showWorld()
{
    const WorldSnapshot &world = m_document.world();
    for (std::size_t i = 0; i < m_settingBoxes.size(); ++i)
        m_settingBoxes[i]->setText(world.settings[i]);
    setMapSize(world.cols, world.rows);
    for (int row = 0; row < world.rows; ++row) {
        for (int col = 0; col < world.cols; ++col)
            plac->setTextMatrix(row, col, world.cell(row, col));
    }
    plac->setCurrentCell(0, 0);
    showSize();
    showTitle();
    UpdateCellStatus();
}

void Form1::showField(FieldAt at)
{
    plac->setTextMatrix(at.row, at.col, m_document.world().cell(at.row, at.col));
}

// Each list shows its text as the item chosen last, which its arrow keys step from.
void Form1::showSize()
{
    const WorldSnapshot &world = m_document.world();
    cmbSirka->showChosenItem(world.setting(WorldSetting::Width));
    cmbVyska->showChosenItem(world.setting(WorldSetting::Height));
    setMapSize(world.cols, world.rows);
    plac->Refresh();
}
