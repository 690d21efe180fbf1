#include "form1.h"

#include "save_failure_text.h"
#include "world_save.h"

#include <QMessageBox>

void Form1::cmdSave_Click()
{
    if (QMessageBox *failure = saveDocument())
        failure->open(); // window-modal and not waited for, as reportFailure shows one
}

QMessageBox *Form1::saveDocument()
{
    if (const std::optional<SaveFailure> failure =
            saveWorld(m_document.world(), m_document.folder()))
        return failureMessage(saveFailureText(*failure), failure->file);
    m_document.markSaved();
    return nullptr;
}
