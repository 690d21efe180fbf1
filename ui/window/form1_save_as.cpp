#include "form1.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

using namespace Qt::StringLiterals;

void Form1::connectSavingAs()
{
    // QKeySequence::SaveAs, where a platform has it; Windows' standard keys have none.
    cmdSaveAs->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    cmdSaveAs->setToolTip(u"Uložit svět do jiného souboru (%1)"_s.arg(
        cmdSaveAs->shortcut().toString(QKeySequence::NativeText)));
    connect(cmdSaveAs, &QPushButton::clicked, this, &Form1::cmdSaveAs_Click);
}

// Qt's own dialog, as for opening. It asks nothing about a file that exists: the save
// does.
void Form1::cmdSaveAs_Click()
{
    const QString name = m_document.world().setting(WorldSetting::Name);
    auto *dialog =
        new QFileDialog(this, u"Uložit svět jako"_s, m_document.folder(), u"Světy (*.xml)"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(u"xml"_s);
    dialog->selectFile(name + u".xml"_s);
    // Saved once the dialog has gone, so that a message has the window.
    connect(dialog, &QFileDialog::fileSelected, this, &Form1::saveAsFile, Qt::QueuedConnection);
    dialog->open();
}

// The file's name without ".xml" is the world's name, its folder the world's folder.
void Form1::saveAsFile(const QString &path)
{
    const QFileInfo file(path);
    QString name = file.fileName();
    if (name.endsWith(u".xml"_s, Qt::CaseInsensitive))
        name.chop(4);
    saveWorldAs(file.absolutePath(), name, FailureShown::WindowModal);
}
