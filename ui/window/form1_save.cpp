#include "form1.h"

#include "save_failure_text.h"
#include "world_save.h"

#include <QLineEdit>
#include <QMessageBox>

void Form1::cmdSave_Click()
{
    if (QMessageBox *failure = saveDocument())
        failure->open(); // window-modal and not waited for, as reportFailure shows one
}

QMessageBox *Form1::saveDocument()
{
    return saveWorldAs(m_document.folder(), m_document.world().setting(WorldSetting::Name));
}

// The name goes into its box, which hands it to the world as typing does, and so to the
// title.
QMessageBox *Form1::saveWorldAs(const QString &folder, const QString &name)
{
    WorldSnapshot world = m_document.world();
    world.settings[std::size_t(WorldSetting::Name)] = name;
    if (const std::optional<SaveFailure> failure = saveWorld(world, folder))
        return failureMessage(saveFailureText(*failure), failure->file);
    m_settingBoxes[std::size_t(WorldSetting::Name)]->setText(name);
    m_document.setFolder(folder);
    m_document.markSaved();
    return nullptr;
}
