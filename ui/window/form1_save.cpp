#include "form1.h"

#include "save_failure_text.h"
#include "world_file_name.h"
#include "world_save.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool asksToReplace(const SaveResult &result)
{
    const auto *refused = std::get_if<SaveFailure>(&result);
    return refused && (refused->kind == SaveFailure::Kind::FileExists ||
                       refused->kind == SaveFailure::Kind::ChangedElsewhere);
}

QString replaceQuestion(const SaveFailure &refused)
{
    const QString file = QDir::toNativeSeparators(refused.file);
    if (refused.kind == SaveFailure::Kind::ChangedElsewhere)
        return u"Soubor „%1“ mezitím změnil jiný program. Nahradit ho?"_s.arg(file);
    return u"Soubor „%1“ už existuje. Nahradit ho?"_s.arg(file);
}

} // namespace

void Form1::cmdSave_Click()
{
    saveDocument(FailureShown::WindowModal);
}

bool Form1::saveDocument(FailureShown shown)
{
    return saveWorldAs(m_document.folder(), m_document.world().setting(WorldSetting::Name), shown);
}

// Another file of the name, or the world's own file written by another program since, is
// replaced only on the user's word. The name goes into its box, which hands it to the
// world as typing does, and so to the title.
bool Form1::saveWorldAs(const QString &folder, const QString &name, FailureShown shown)
{
    WorldSnapshot world = m_document.world();
    world.settings[std::size_t(WorldSetting::Name)] = name;
    const QString path = worldFilePath(folder, name);
    SaveResult saved = saveWorld(world, folder, m_document.replaceRuleFor(path));
    if (asksToReplace(saved)) {
        if (!mayReplace(std::get<SaveFailure>(saved)))
            return false;
        saved = saveWorld(world, folder);
    }
    if (const auto *failure = std::get_if<SaveFailure>(&saved)) {
        QMessageBox *message = failureMessage(saveFailureText(*failure), failure->file);
        if (shown == FailureShown::Waited)
            message->exec();
        else
            message->open(); // window-modal and not waited for, as reportFailure shows one
        return false;
    }
    m_settingBoxes[std::size_t(WorldSetting::Name)]->setText(name);
    m_document.markSaved(path, std::get<FileStamp>(saved));
    return true;
}

bool Form1::mayReplace(const SaveFailure &refused)
{
    const std::unique_ptr<QMessageBox> box(failureMessage(replaceQuestion(refused), refused.file));
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Cancel);
    QPushButton *replace = box->addButton(u"&Nahradit"_s, QMessageBox::AcceptRole);
    box->button(QMessageBox::Cancel)->setText(u"&Zrušit"_s);
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    box->exec();
    return box->clickedButton() == replace;
}
