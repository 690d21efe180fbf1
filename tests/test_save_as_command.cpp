/*
 * Drives the editor's "Uložit jako…" with simulated clicks and keys, then checks what is on disk,
 * what the window shows and what stayed untouched. Each test makes its own FormWindow with a
 * sandbox, changes the world or its name, brings up the file dialog and answers it with a path or
 * with Escape. A second folder, made by otherFolder, tells a save that moved the world from one
 * that did not. Since dialogs and saves run through the event loop, results are waited for rather
 * than read at once.
 */
#include "czech_translations.h"
#include "file_dialogs.h"
#include "form_window.h"
#include "message_boxes.h"
#include "permission_bits.h"
#include "qt_czech_translations.h"
#include "window_state.h"
#include "world_files.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads the title from the QWindow, since QWidget::windowTitle() would return the text as it was
// set, with any "[*]" placeholder still in it. The handle exists once the form has a native
// window, so the tests call this after w.exposed().
QString title(const FormWindow &w)
{
    return w.form.windowHandle()->title();
}

// Brings up "Uložit jako…" as the way says: "button", "Enter" on the focused button, or
// Ctrl+Shift+S with the focus in the control named.
void bringUpSaveAs(const FormWindow &w, const QString &way, const QString &control)
{
    // The control matters for the shortcut alone; "button" and "Enter" ignore it, so a caller may
    // pass an empty string with them.
    if (way == u"button"_s) {
        gui::click(w.find<QPushButton>(u"cmdSaveAs"_s));
    } else if (way == u"Enter"_s) {
        QVERIFY(gui::tabTo(w.find<QPushButton>(u"cmdSaveAs"_s)));
        gui::pressAndRelease(Qt::Key_Return);
    } else if (control == u"plac"_s) {
        QVERIFY(gui::tabTo(w.plac()));
        gui::pressAndRelease(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        // The click gives the control the focus, so the shortcut is pressed where typing would
        // otherwise go. The map gets its focus by Tab above instead, as a click there would paint
        // a cell.
        gui::click(w.field(control));
        gui::pressAndRelease(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
}

// A folder of the sandbox beside the program's, made.
QString otherFolder(const FormWindow &w)
{
    // mkpath also succeeds when the folder exists already. On failure the result is a null string,
    // which callers can test with isEmpty() before they build paths from it.
    const QString folder = w.sandbox.filePath(u"světy"_s);
    return QDir().mkpath(folder) ? folder : QString();
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test itself: it fills the table whose rows the slot of the same name then goes through.
class TestSaveAsCommand : public QObject
{
    Q_OBJECT

private slots:
    void savesUnderTheChosenName_data();
    void savesUnderTheChosenName();
    void dialogSuggestsTheWorldsFile();
    void refusedChoiceChangesNothing_data();
    void refusedChoiceChangesNothing();
    void cancelledDialogChangesNothing();
    void existingFileIsAskedAboutOnce_data();
    void existingFileIsAskedAboutOnce();
};

void TestSaveAsCommand::savesUnderTheChosenName_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("control"); // that has the focus for Ctrl+Shift+S
    QTest::addColumn<QString>("typed");   // after the other folder and "/"
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("element"); // the name as the file holds it

    QTest::newRow("button") << u"button"_s << u"cmdSaveAs"_s << u"Jarní louka.xml"_s
                            << u"Jarní louka.xml"_s << u"Jarní louka"_s
                            << QByteArray("<name>Jarn\xED louka</name>");
    // The typed path has no suffix, so ".xml" has to be added: "Jarní louka" becomes "Jarní
    // louka.xml", while the world's name stays without it.
    QTest::newRow("Enter on the focused button, no suffix typed")
        << u"Enter"_s << u"cmdSaveAs"_s << u"Jarní louka"_s << u"Jarní louka.xml"_s
        << u"Jarní louka"_s << QByteArray("<name>Jarn\xED louka</name>");
    // A suffix typed in capitals counts as the suffix and is written in small letters: "Louka.XML"
    // gives "Louka.xml", not "Louka.XML.xml".
    QTest::newRow("Ctrl+Shift+S on the map, suffix in capitals")
        << u"Ctrl+Shift+S"_s << u"plac"_s << u"Louka.XML"_s << u"Louka.xml"_s << u"Louka"_s
        << QByteArray("<name>Louka</name>");
    // The element holds the bytes of Windows-1250, where ř is F8. The "ad" after it is written as
    // \x61\x64 because a hex escape in C++ takes in all hex digits that follow, so "\xF8ad" would
    // be read as one number.
    QTest::newRow("Ctrl+Shift+S in the description")
        << u"Ctrl+Shift+S"_s << u"txtPopis"_s << u"Mokřad.xml"_s << u"Mokřad.xml"_s << u"Mokřad"_s
        << QByteArray("<name>Mok\xF8\x61\x64</name>");
}

// The world takes the file's name and folder: the title follows, and "Uložit" then writes
// there too.
void TestSaveAsCommand::savesUnderTheChosenName()
{
    QFETCH(QString, way);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QByteArray, element);
    FormWindow w;
    QVERIFY(w.exposed());
    // Painting makes the world unsaved, which the asterisk in the title shows. Its absence after
    // the save then proves that the save cleared it.
    gui::clickCell(w.plac(), 1, 2);
    QCOMPARE(title(w), u"svet.xml* – Orvanta"_s);
    const QString worlds = otherFolder(w);
    QVERIFY(!worlds.isEmpty());
    bringUpSaveAs(w, way, control);
    choosePath(worlds + u"/"_s + typed);

    const QString path = worlds + u"/"_s + file;
    // The save happens after choosePath in the event loop, so the file's arrival is waited for
    // before anything is read from it.
    QTRY_VERIFY(QFileInfo::exists(path));
    QCOMPARE(filesIn(worlds), QStringList{file});
    QCOMPARE(filesIn(w.folder.path()), QStringList());
    const QByteArray bytes = contentOf(path);
    QVERIFY(bytes.contains("\r\n" + element + "\r\n"));
    // Cell (1, 2) of a map 10 wide has the id 1 * 10 + 2 = 12, and its type 0 shows that the
    // painted state was saved.
    QVERIFY(bytes.contains("\r\n<fld><id>12</id><t>0</t><u></u><c></c></fld>\r\n"));
    QCOMPARE(w.field(u"txtName"_s).text(), name);
    QCOMPARE(title(w), name + u".xml – Orvanta"_s);
    QVERIFY(!w.form.findChild<QMessageBox *>());

    // A further change, saved by the plain command, must reach the same file. Cell (3, 4) is id
    // 34; the lists of both folders show that no second file came about.
    gui::clickCell(w.plac(), 3, 4);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(filesIn(worlds), QStringList{file});
    QCOMPARE(filesIn(w.folder.path()), QStringList());
    QVERIFY(contentOf(path).contains("\r\n<fld><id>34</id><t>0</t><u></u><c></c></fld>\r\n"));
}

void TestSaveAsCommand::dialogSuggestsTheWorldsFile()
{
    // The button texts come from Qt's own translations, which an installation of Qt may lack. The
    // checks of those texts are therefore made just when they are there; all the others hold
    // either way.
    const bool czech = qtCzechTranslationsInstalled();
    if (czech)
        installCzechTranslations(*qApp);
    FormWindow w;
    QVERIFY(w.exposed());
    w.typeInto(u"txtName"_s, u"Jarní louka"_s);
    gui::click(w.find<QPushButton>(u"cmdSaveAs"_s));
    QPointer<QFileDialog> dialog = waitForFileDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Uložit svět jako"_s);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->parentWidget(), &w.form);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(QDir(dialog->directory()), w.folder);
    // These object names belong to the widgets inside Qt's own file dialog. A native dialog would
    // have no such children, so the checks below depend on Qt's being the one in use.
    auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    QVERIFY(name);
    QCOMPARE(name->text(), u"Jarní louka.xml"_s);
    auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
    QVERIFY(types);
    QCOMPARE(types->count(), 1);
    QCOMPARE(types->currentText(), u"Světy (*.xml)"_s);
    if (czech) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>(u"buttonBox"_s);
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), u"&Uložit"_s);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"Zrušit"_s);
    }
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    // The QPointer turns null when the dialog is destroyed, so this waits for its deletion and not
    // merely for its hiding.
    QVERIFY(QTest::qWaitFor([&] { return !dialog; }));
}

void TestSaveAsCommand::refusedChoiceChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder"); // what becomes of it while the dialog is up
    QTest::addColumn<QString>("reason"); // the message's last line

    QTest::newRow("a character no file name holds")
        << u"jaro|léto.xml"_s << QString()
        << u"jméno „jaro|léto“ nemůže být názvem souboru. Jméno nesmí obsahovat znaky \\ / : * "
           u"? \" < > | ani řídicí znaky a nesmí to být jméno zařízení Windows (CON, PRN, AUX, "
           u"NUL, COM1 až COM9, COM¹, COM², COM³, LPT1 až LPT9, LPT¹, LPT², LPT³)."_s;
    // The name is judged without its suffix: "CON.xml" is refused for "CON", which is what the
    // message quotes.
    QTest::newRow("a device name")
        << u"CON.xml"_s << QString()
        << u"jméno „CON“ nemůže být názvem souboru. Jméno nesmí obsahovat znaky \\ / : * ? \" < "
           u"> | ani řídicí znaky a nesmí to být jméno zařízení Windows (CON, PRN, AUX, NUL, "
           u"COM1 až COM9, COM¹, COM², COM³, LPT1 až LPT9, LPT¹, LPT², LPT³)."_s;
    // The limit of 20 is for the name without ".xml": "Jarní louka u potoka" has 20 characters,
    // and the added 2 makes it 21.
    QTest::newRow("21 characters")
        << u"Jarní louka u potoka2.xml"_s << QString()
        << u"jméno „Jarní louka u potoka2“ je příliš dlouhé. Jméno světa může mít nejvýše 20 "
           u"znaků."_s;
    // The á brings one accent of its own and 30 combining ones follow, so the total of 31 is one
    // past the 30 that the message allows.
    const QString accented = u"Louka á"_s + u"\u0301"_s.repeated(30); // 31 on the a
    QTest::newRow("31 accents on a letter")
        << accented + u".xml"_s << QString()
        << u"jméno „%1“ má na jednom znaku víc kombinujících znamének (diakritiky), než pole "
           u"jména pojme (nejvýš 30 za sebou)."_s.arg(accented);
    QTest::newRow("the folder removed") << u"louka.xml"_s << u"removed"_s
                                        << u"soubor nelze vytvořit: takový soubor nebo složka "
                                           u"neexistuje."_s;
    QTest::newRow("a read-only folder")
        << u"louka.xml"_s << u"read-only"_s << u"soubor nelze vytvořit: k tomu nemáte oprávnění."_s;
}

// The name box, the title, the folder that "Uložit" writes into and every file stay.
void TestSaveAsCommand::refusedChoiceChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
#ifndef Q_OS_LINUX
    if (folder == u"read-only"_s)
        QSKIP("read-only folders as made here are Linux's");
#endif
    FormWindow w;
    QVERIFY(w.exposed());
    // This first save makes Louka.xml the window's file. The cell painted afterwards leaves the
    // world unsaved, so the snapshot has a name, a file and a pending change that a refusal could
    // damage.
    w.typeInto(u"txtName"_s, u"Louka"_s);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    const QString saved = w.folder.filePath(u"Louka.xml"_s);
    const QByteArray savedBytes = contentOf(saved);
    gui::clickCell(w.plac(), 2, 2);
    const WindowState before(w);
    const QString worlds = otherFolder(w);
    QVERIFY(!worlds.isEmpty());
    pressKeys(w, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QVERIFY(waitForFileDialog());
    // The folder goes away once the dialog is up, so the dialog opens normally and the failure
    // arises when the chosen path is written.
    if (folder == u"removed"_s)
        QVERIFY(QDir(worlds).removeRecursively());
    QString message;
    {
#ifdef Q_OS_LINUX
        if (folder == u"read-only"_s)
            QVERIFY(makeFolderReadOnly(worlds));
        // The object lives to the end of this block, which covers both the choice and the message,
        // and is gone before the permissions are put back below.
        const PermissionBitsKept asAnyUser;
        QVERIFY(asAnyUser.holds());
#endif
        choosePath(worlds + u"/"_s + typed);
        message = readTheMessage(w);
    }
    // With the folder writable again, the last check that it stays empty cannot pass merely
    // because writing there is forbidden.
    if (folder == u"read-only"_s)
        QVERIFY(
            QFile::setPermissions(worlds, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString file = QDir::toNativeSeparators(worlds + u"/"_s + typed);
    // Both texts go into one arg() call, which replaces the markers in a single pass, so a "%2"
    // inside the path would not be filled in.
    QCOMPARE(message, u"Svět nebyl uložen do souboru\n„%1“:\n%2"_s.arg(file, reason));
    QVERIFY(WindowState(w) == before);
    QCOMPARE(w.field(u"txtName"_s).text(), u"Louka"_s);
    QCOMPARE(title(w), u"Louka.xml* – Orvanta"_s);
    QCOMPARE(filesIn(worlds), QStringList());
    QCOMPARE(filesIn(w.folder.path()), QStringList{u"Louka.xml"_s});
    QCOMPARE(contentOf(saved), savedBytes);

    // After the refusal the plain save still goes to the old Louka.xml, now with cell (2, 2), id
    // 22, and leaves the other folder empty.
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(filesIn(worlds), QStringList());
    QVERIFY(contentOf(saved).contains("\r\n<fld><id>22</id><t>0</t><u></u><c></c></fld>\r\n"));
    QCOMPARE(title(w), u"Louka.xml – Orvanta"_s);
}

void TestSaveAsCommand::cancelledDialogChangesNothing()
{
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 0, 0);
    const WindowState before(w);
    pressKeys(w, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QPointer<QFileDialog> dialog = waitForFileDialog();
    QVERIFY(dialog);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return !dialog; }));
    QTest::qWait(50); // a save would be on its way by now
    QVERIFY(!w.form.findChild<QMessageBox *>());
    QVERIFY(WindowState(w) == before);
    QCOMPARE(title(w), u"svet.xml* – Orvanta"_s);
    QCOMPARE(filesIn(w.folder.path()), QStringList());
    // The sandbox holds nothing but the program's folder, so the cancelled dialog left no file or
    // folder beside it either.
    QCOMPARE(QDir(w.sandbox.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"program"_s});
}

void TestSaveAsCommand::existingFileIsAskedAboutOnce_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("Nahradit") << true;
    QTest::newRow("Zrušit") << false;
}

// The dialog leaves the question to the save, which asks it once; kept, the file and the
// world stay as they were.
void TestSaveAsCommand::existingFileIsAskedAboutOnce()
{
    QFETCH(bool, replace);
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 1, 2);
    const QString worlds = otherFolder(w);
    const QString path = worlds + u"/louka.xml"_s;
    QVERIFY(writeFile(path, "another world"));
    // It has to exist before the dialog is answered, because the question comes up while the test
    // waits in the event loop.
    const ReplaceAnswers person(replace);
    bringUpSaveAs(w, u"button"_s, {});
    choosePath(path);
    QTRY_COMPARE(person.asked, QStringList{u"Soubor „%1“ už existuje. Nahradit ho?"_s.arg(
                                   QDir::toNativeSeparators(path))});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The content equals the old text exactly when the file was not to be replaced, so one
    // comparison serves both rows.
    QCOMPARE(contentOf(path) == "another world", !replace);
    QCOMPARE(w.field(u"txtName"_s).text(), replace ? u"louka"_s : u"svet"_s);
    QCOMPARE(title(w), replace ? u"louka.xml – Orvanta"_s : u"svet.xml* – Orvanta"_s);
    // The count is taken again after the last dialog has closed, so a second question asked in the
    // meantime would show.
    QCOMPARE(person.asked.size(), 1);
}

// The class with Q_OBJECT is defined in this .cpp file, so its moc code is included below, after
// the definition it needs.
QTEST_MAIN(TestSaveAsCommand)
#include "test_save_as_command.moc"
