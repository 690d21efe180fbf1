#include "form1.h"

#include "read_failure_text.h"
#include "world_reading.h"

#include <QFileDialog>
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
    auto *dialog = new QFileDialog(this, u"Otevřít svět"_s, m_document.folder(),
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
    const std::variant<WorldFile, ReadFailure> read = readWorldFile(path);
    if (const auto *failure = std::get_if<ReadFailure>(&read)) {
        reportFailure(readFailureText(*failure), failure->path);
        return;
    }
    const auto &[world, stamp] = std::get<WorldFile>(read);
    m_document.open(world, path, stamp);
}
