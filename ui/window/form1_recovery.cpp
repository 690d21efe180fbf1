/*
 * Offers the user the unsaved changes that an earlier run left in a folder. offerRecovery makes
 * the keeper, looks for left copies, tells of the broken ones and asks about the newest; a yes
 * puts that copy into m_document and hands it to the keeper, a no discards it. The result is true
 * only when the document now holds a restored world.
 */
#include "form1.h"

#include "read_failure_text.h"
#include "recovery_keeper.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QString restoreQuestion(const RecoveryCopy &copy)
{
    const QString time = copy.time.toLocalTime().toString(u"d. M. yyyy H:mm"_s);
    // Both values go in by one call, so a world named "%2" shows as typed instead of taking in the
    // time.
    return u"Orvanta nebyla řádně ukončena. Obnovit neuložené změny světa „%1“ z %2?"_s.arg(
        copy.world.setting(WorldSetting::Name), time);
}

QString brokenCopyText(const BrokenCopy &broken)
{
    if (broken.fault.failure)
        return readFailureText(*broken.fault.failure);
    return u"Údaje o kopii\n„%1“\nnelze přečíst."_s.arg(
        QDir::toNativeSeparators(broken.aside.details));
}

} // namespace

bool Form1::offerRecovery(const QString &folder, const QString &worldFile)
{
    // Made before the early returns, so that the keeper exists whatever is found or answered.
    m_recovery = new RecoveryKeeper(m_document, folder, this);
    LeftCopies left = findLeftCopies(folder, worldFile);
    reportBrokenCopies(left);
    if (!left.newest)
        return false;
    if (!mayRestore(left.newest->copy)) {
        discardLeftCopy(*left.newest);
        return false;
    }
    const RecoveryCopy &copy = left.newest->copy;
    // The document is restored before adopt, because copy refers into left.newest, which is moved
    // from there.
    m_document.restore(copy.world, copy.folder, copy.file, copy.stamp);
    m_recovery->adopt(std::move(*left.newest));
    return true;
}

// The box has no escape: the copy is either restored or deleted on the user's word.
bool Form1::mayRestore(const RecoveryCopy &copy)
{
    QMessageBox box(QMessageBox::Question, u"Orvanta"_s, restoreQuestion(copy),
                    QMessageBox::NoButton, this);
    // The name is the user's own text, which must show as typed.
    box.setTextFormat(Qt::PlainText);
    QPushButton *restore = box.addButton(u"&Obnovit"_s, QMessageBox::AcceptRole);
    box.addButton(u"&Zahodit"_s, QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.exec();
    return box.clickedButton() == restore;
}

// Told once the window shows, in one message for them all.
void Form1::reportBrokenCopies(const LeftCopies &left)
{
    if (left.broken.isEmpty())
        return;
    QStringList texts;
    for (const BrokenCopy &broken : left.broken)
        texts << brokenCopyText(broken);
    const QString told = texts.size() == 1
                             ? u"Kopii neuložených změn nelze obnovit, a proto byla odložena"_s
                             : u"Kopie neuložených změn nelze obnovit, a proto byly odloženy"_s;
    const QString message = told + u" s příponou „.broken“.\n\n"_s + texts.join(u"\n\n"_s);
    const QString file = left.broken.front().aside.world;
    // Queued, so it runs after this call has returned, when left may be gone: the texts are
    // captured by value.
    QMetaObject::invokeMethod(
        this, [this, message, file] { reportFailure(message, file); }, Qt::QueuedConnection);
}
