/*
 * Checks the plain save command of the editor: which file it writes, byte by byte where that
 * matters, and that a refusal leaves window and folder as they were. Each test sets up a
 * FormWindow, changes it by mouse and keyboard, and in most cases calls saveAndReadTheMessage,
 * whose empty result means that no failure was reported. For refusals, a SaveFailure with the
 * expected facts goes through saveFailureText and is compared with the message shown. A
 * WindowState taken before the save and compared afterwards shows that nothing in the window
 * moved.
 */
#include "form_window.h"
#include "message_boxes.h"
#include "save_failures.h"
#include "window/save_failure_text.h"
#include "window_state.h"
#include "world_file_reader.h"
#include "world_files.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The look of desktops whose dialog buttons show icons, as many X11 desktops have it.
class ButtonIconStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        // This one hint is forced on and the rest go to the base style, so dialog buttons get
        // icons on whichever platform the test runs.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

// The slots run in the order declared, those ending in _data supplying rows for their namesakes.
// Each run has a FormWindow of its own, so no test relies on files or settings left by an earlier
// one.
class TestSaveCommand : public QObject
{
    Q_OBJECT

private slots:
    void saveRightAfterStartUp();
    void keysSave_data();
    void keysSave();
    void savesWhatWasPainted();
    void savingTwiceGivesTheSameBytes();
    void emptyNameWritesDotXml();
    void secondNameWritesASecondFile();
    void refusedNameChangesNothing_data();
    void refusedNameChangesNothing();
    void typedSizeIsRefused();
    void sizeListsStepBackIsSaved();
    void readOnlyFileIsKept();
    void folderNamedLikeTheWorldIsKept();
    void messageShowsTextsAsTyped_data();
    void messageShowsTextsAsTyped();
    void failuresShareOneButtonIcon();
    void existingFileIsReplacedOnlyWhenAllowed_data();
    void existingFileIsReplacedOnlyWhenAllowed();
};

void TestSaveCommand::saveRightAfterStartUp()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(filesIn(w.folder.path()), QStringList({u"svet.xml"_s}));
    const QByteArray bytes = contentOf(w.folder.filePath(u"svet.xml"_s));
    // This fixes the order of the elements, the CRLF line ends and the values of a new world. With
    // startsWith and endsWith around the field records, the records themselves are left to the
    // reader below.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r\n<world>\r\n"
                             "<name>svet</name>\r\n<width>10</width>\r\n<height>10</height>\r\n"
                             "<speed>3</speed>\r\n<limit>4</limit>\r\n"
                             "<description></description>\r\n<author></author>\r\n"
                             "<min>0</min>\r\n<max>100</max>\r\n<class>0</class>\r\n"));
    QVERIFY(bytes.endsWith("</fld>\r\n\r\n</world>\r\n"));
    const ReadWorld world = readWorldFile(bytes);
    QCOMPARE(world.error, QString());
    QCOMPARE(world.records.size(), 100);
    // An untouched 10 by 10 map gives 100 records with ids 0 to 99 in order. Their type is empty,
    // which differs from type 0, the one a painted cell gets.
    for (int id = 0; id < 100; ++id) {
        QCOMPARE(world.ids[id], QString::number(id));
        QCOMPARE(world.records[id].type, QString());
    }
}

void TestSaveCommand::keysSave_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Enter on Uložit") << u"cmdSave"_s << Qt::Key_Return << none;
    // The keypad's Enter is a key of its own, Key_Enter with the keypad modifier, and not
    // Key_Return, so handling one does not cover the other.
    QTest::newRow("keypad Enter on Uložit")
        << u"cmdSave"_s << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space on Uložit") << u"cmdSave"_s << Qt::Key_Space << none;
    const Qt::KeyboardModifiers control(Qt::ControlModifier);
    QTest::newRow("Ctrl+S on the map") << u"plac"_s << Qt::Key_S << control;
    QTest::newRow("Ctrl+S in a text box") << u"txtAutor"_s << Qt::Key_S << control;
    QTest::newRow("Ctrl+S on the palette") << u"imgField2"_s << Qt::Key_S << control;
}

// The keys save the world as it is: no key paints the map's current cell on the way.
void TestSaveCommand::keysSave()
{
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(gui::tabTo(w.find<QWidget>(focus)));
    gui::pressAndRelease(key, modifiers);
    const QString path = w.folder.filePath(u"svet.xml"_s);
    QTRY_VERIFY(QFileInfo::exists(path));
    QCOMPARE(filesIn(w.folder.path()), QStringList({u"svet.xml"_s}));
    // Had Space or Enter reached the map and painted its current cell, record 0 would read
    // <t>0</t>; the empty <t></t> and the empty cell text rule that out.
    QVERIFY(contentOf(path).contains("\r\n<fld><id>0</id><t></t><u></u><c></c></fld>\r\n"));
    QCOMPARE(w.plac().TextMatrix(0, 0), QString());
    QCOMPARE(w.form.findChild<QMessageBox *>(), nullptr);
}

void TestSaveCommand::savesWhatWasPainted()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // The type, unit and count are set first because the click paints the cell with whatever is
    // selected at that moment. Cell (2, 5) becomes id 25 with type 2, "Beruška" and 3.
    w.selectFieldType(2);
    w.choose(u"cmbUnits"_s, u"Beruška"_s);
    w.typeInto(u"txtUnitCount"_s, u"3"_s);
    gui::clickCell(w.plac(), 2, 5);
    w.typeInto(u"txtAutor"_s, u"Eva & Petr <3"_s);
    w.typeInto(u"txtPopis"_s, u"Žluťoučký kůň úpěl ďábelské ódy"_s);
    w.pasteInto(u"txtSpeed"_s, u"🐞"_s); // one character, though two UTF-16 units
    const WindowState before(w);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    // Even a successful save may not alter what the snapshot holds, such as by tidying the typed
    // texts.
    QVERIFY(WindowState(w) == before);
    const QByteArray bytes = contentOf(w.folder.filePath(u"svet.xml"_s));
    // The byte 9A is š in Windows-1250. The k after it is no hex digit, so the escape ends there
    // by itself.
    QVERIFY(bytes.contains("\r\n<fld><id>25</id><t>2</t><u>Beru\x9Aka</u><c>3</c></fld>\r\n"));
    QVERIFY(bytes.contains("\r\n<author>Eva &amp; Petr &lt;3</author>\r\n"));
    // Windows-1250 has no ladybird, so it is written as a character reference of the whole code
    // point: U+1F41E is 128030 in decimal. Two references, one for each UTF-16 unit, would not be
    // valid XML.
    QVERIFY(bytes.contains("\r\n<speed>&#128030;</speed>\r\n"));
    // The letters b, e and d that follow an escape are hex digits, so they are written as \x62,
    // \x65 and \x64 to keep them from being taken into the escape before them.
    QVERIFY(bytes.contains("\r\n<description>\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl "
                           "\xEF\xE1\x62\x65lsk\xE9 \xF3\x64y</description>\r\n"));
}

void TestSaveCommand::savingTwiceGivesTheSameBytes()
{
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 0, 0);
    const QString path = w.folder.filePath(u"svet.xml"_s);
    // The file of another world makes the first save ask before replacing it, and the one answer
    // allowed is "replace". From then on the file is this window's own.
    QVERIFY(writeFile(path, "an older world"));
    ReplaceAnswers person(true);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(person.asked.size(), 1);
    const QByteArray first = contentOf(path);
    QVERIFY(first.contains("<fld><id>0</id><t>0</t><u></u><c></c></fld>"));
    QCOMPARE(saveAndReadTheMessage(w), QString());
    // With nothing changed in between, the second save must give identical bytes, so the output
    // may not hold anything that varies, such as the time of saving.
    QCOMPARE(contentOf(path), first);
    QCOMPARE(filesIn(w.folder.path()), QStringList({u"svet.xml"_s}));
}

void TestSaveCommand::emptyNameWritesDotXml()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // An empty name is not refused: the file's name is then the suffix alone, ".xml", and the
    // element <name> is empty.
    w.typeInto(u"txtName"_s, u""_s);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(filesIn(w.folder.path()), QStringList({u".xml"_s}));
    QVERIFY(contentOf(w.folder.filePath(u".xml"_s)).contains("\r\n<name></name>\r\n"));
}

void TestSaveCommand::secondNameWritesASecondFile()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QCOMPARE(saveAndReadTheMessage(w), QString());
    const QByteArray first = contentOf(w.folder.filePath(u"svet.xml"_s));
    w.typeInto(u"txtName"_s, u"Jarní louka"_s);
    // The cell painted between the saves makes the two worlds differ, so a save that went to
    // svet.xml by mistake would change its bytes and be noticed below.
    gui::clickCell(w.plac(), 1, 1);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(filesIn(w.folder.path()), QStringList({u"Jarní louka.xml"_s, u"svet.xml"_s}));
    QCOMPARE(contentOf(w.folder.filePath(u"svet.xml"_s)), first);
    QVERIFY(
        contentOf(w.folder.filePath(u"Jarní louka.xml"_s)).contains("<name>Jarn\xED louka</name>"));
}

void TestSaveCommand::refusedNameChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    // Put together with the folder, this name would lead to a file beside the program's folder.
    // That is why the test lists the sandbox as well as the folder itself.
    QTest::newRow("parent folder") << u"../svet"_s;
    QTest::newRow("backslash") << u"a\\b"_s;
    // Windows takes device names in any case, so the small letters must be refused just like
    // "CON".
    QTest::newRow("device") << u"con"_s;
    QTest::newRow("device with a superscript number") << u"Com²"_s;
    QTest::newRow("question mark") << u"svet?"_s;
}

void TestSaveCommand::refusedNameChangesNothing()
{
    QFETCH(QString, name);
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 4, 4);
    w.typeInto(u"txtName"_s, name);
    const WindowState before(w);
    const SaveFailure refused{.kind = SaveFailure::Kind::NameNotAFileName,
                              .file = w.folder.path() + u"/"_s + name + u".xml"_s,
                              .text = name};
    // The expected message is built by saveFailureText, so the test pins down the kind of failure
    // and its facts, not the wording.
    QCOMPARE(saveAndReadTheMessage(w), saveFailureText(refused));
    QVERIFY(WindowState(w) == before);
    QCOMPARE(filesIn(w.folder.path()), QStringList());
    QCOMPARE(QDir(w.sandbox.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({u"program"_s}));
}

void TestSaveCommand::typedSizeIsRefused()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // Typing a width leaves the map as it is, 10 columns wide, so the text "12" contradicts it and
    // the save is refused with both numbers. Choosing 12 from the list resizes the map, after
    // which the same number is saved.
    w.typeInto(u"cmbSirka"_s, u"12"_s);
    const WindowState before(w);
    const SaveFailure refused{.kind = SaveFailure::Kind::WidthNotOfTheMap,
                              .file = w.folder.filePath(u"svet.xml"_s),
                              .text = u"12"_s,
                              .mapSize = 10};
    QCOMPARE(saveAndReadTheMessage(w), saveFailureText(refused));
    QVERIFY(WindowState(w) == before);
    QCOMPARE(filesIn(w.folder.path()), QStringList());
    w.choose(u"cmbSirka"_s, u"12"_s);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QVERIFY(contentOf(w.folder.filePath(u"svet.xml"_s)).contains("<width>12</width>"));
}

// A step past the list's last item moves nothing, yet puts back the item chosen last in
// place of the typed text: that is what the list shows, and what is saved.
void TestSaveCommand::sizeListsStepBackIsSaved()
{
    FormWindow w;
    QVERIFY(w.exposed());
    // The steps are: 15 chosen, so the map has 15 columns; 20 typed, which resizes nothing; Down
    // pressed, which brings 15 back. List and map agree again, so this save is not refused as a
    // typed size would be.
    w.choose(u"cmbSirka"_s, u"15"_s);
    w.typeInto(u"cmbSirka"_s, u"20"_s);
    gui::pressAndRelease(Qt::Key_Down);
    QCOMPARE(w.list(u"cmbSirka"_s).currentText(), u"15"_s);
    QCOMPARE(w.plac().Cols(), 15);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QVERIFY(contentOf(w.folder.filePath(u"svet.xml"_s)).contains("<width>15</width>"));
}

void TestSaveCommand::readOnlyFileIsKept()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const QString path = w.folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, "kept"));
    // On Unix, a file without write permission can still be replaced by renaming another over it,
    // as that depends on the folder. So the content is checked too, not just the message.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    gui::clickCell(w.plac(), 8, 8);
    const WindowState before(w);
    const SaveFailure refused{.kind = SaveFailure::Kind::ReadOnly, .file = path, .path = path};
    QCOMPARE(saveAndReadTheMessage(w), saveFailureText(refused));
    QVERIFY(WindowState(w) == before);
    QCOMPARE(contentOf(path), QByteArray("kept"));
}

void TestSaveCommand::folderNamedLikeTheWorldIsKept()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QVERIFY(w.folder.mkdir(u"svet.xml"_s));
    gui::clickCell(w.plac(), 3, 3);
    const WindowState before(w);
    const QString path = w.folder.filePath(u"svet.xml"_s);
    const SaveFailure refused{.kind = SaveFailure::Kind::NotARegularFile,
                              .file = path,
                              .path = path,
                              .entry = SaveFailure::Entry::Folder};
    QCOMPARE(saveAndReadTheMessage(w), saveFailureText(refused));
    QVERIFY(WindowState(w) == before);
    QVERIFY(QFileInfo(w.folder.filePath(u"svet.xml"_s)).isDir());
    // Folders are listed here too, so the result shows both that svet.xml is still there and that
    // the failed save left nothing beside it.
    QCOMPARE(w.folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({u"svet.xml"_s}));
}

void TestSaveCommand::messageShowsTextsAsTyped_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::addColumn<SaveFailure>("refused"); // without the file
    using enum SaveFailure::Kind;
    // If the message were taken as rich text, the tags would vanish from what is shown, and
    // "&lt;4&gt;" in the last row would turn into "<4>". Each row puts such a text into a
    // different control.
    QTest::newRow("name with markup")
        << u"txtName"_s << u"<b>tučně</b>"_s << u"<b>tučně</b>.xml"_s
        << SaveFailure{.kind = NameNotAFileName, .text = u"<b>tučně</b>"_s};
    QTest::newRow("width with markup")
        << u"cmbSirka"_s << u"<h1>12</h1>"_s << u"svet.xml"_s
        << SaveFailure{.kind = WidthNotOfTheMap, .text = u"<h1>12</h1>"_s, .mapSize = 10};
    QTest::newRow("entity") << u"cmbVyska"_s << u"&lt;4&gt;"_s << u"svet.xml"_s
                            << SaveFailure{.kind = HeightNotOfTheMap,
                                           .text = u"&lt;4&gt;"_s,
                                           .mapSize = 10};
}

void TestSaveCommand::messageShowsTextsAsTyped()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(SaveFailure, refused);
    FormWindow w;
    QVERIFY(w.exposed());
    w.typeInto(control, text);
    // The path of the sandbox is known once the FormWindow exists, so the row cannot hold it and
    // the file is filled in here.
    refused.file = w.folder.path() + u"/"_s + file;
    QCOMPARE(saveAndReadTheMessage(w), saveFailureText(refused));
    QCOMPARE(filesIn(w.folder.path()), QStringList());
}

// Qt keeps the pixmaps of every icon it has drawn in its pixmap cache: a new button
// icon for every failure's box made the editor grow by a kilobyte with each refusal.
void TestSaveCommand::failuresShareOneButtonIcon()
{
    // setStyle deletes the style it replaces, so the name is kept, not the pointer, and the old
    // style is made anew from it.
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconStyle);
    // The guard also runs when a failed check returns early. Being declared before the window, it
    // acts after the window is gone, so no form is restyled on the way out.
    const auto restore = qScopeGuard([&] { QApplication::setStyle(style); });
    FormWindow w;
    QVERIFY(w.exposed());
    w.typeInto(u"txtName"_s, u"a:b"_s);
    QList<qint64> icons;
    const auto lookAtTheIcon = [&](QMessageBox &box) {
        // A QIcon's cache key stays the same in copies of it, so equal keys mean that the boxes
        // share one icon rather than each making its own.
        icons << box.button(QMessageBox::Ok)->icon().cacheKey();
    };
    // An animated style (Windows') fades the control that gets the focus back in an
    // animation of its own, which ends and goes by itself: that is not left behind.
    const auto lasting = [&w] {
        QList<QObject *> objects = w.form.findChildren<QObject *>();
        objects.removeIf([](QObject *o) { return qobject_cast<QAbstractAnimation *>(o); });
        return objects.size();
    };
    // The count is taken before the first refusal, so even one message box left behind as a child
    // of the form would raise it in the loop.
    const qsizetype objects = lasting();
    const SaveFailure refused{.kind = SaveFailure::Kind::NameNotAFileName,
                              .file = w.folder.path() + u"/a:b.xml"_s,
                              .text = u"a:b"_s};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(saveAndReadTheMessage(w, lookAtTheIcon), saveFailureText(refused));
        QCOMPARE(lasting(), objects);
    }
    QVERIFY(!w.form.findChild<QMessageBox *>());
    QCOMPARE(icons.size(), 3);
    // A null icon has a key too, and three buttons without icons would agree with each other. This
    // makes sure that there is an icon to compare.
    QVERIFY(icons[0] != QIcon().cacheKey());
    // The parentheses matter: they make a list of three equal keys, whereas braces would make a
    // list of two elements, 3 and the key.
    QCOMPARE(icons, QList<qint64>(3, icons[0]));
}

void TestSaveCommand::existingFileIsReplacedOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("replace");
    // Escape has to count as a refusal, so it goes with "replace" false and expects the same
    // outcome as the click on Zrušit.
    QTest::addColumn<bool>("escape"); // instead of clicking Zrušit
    QTest::newRow("Zrušit") << false << false;
    QTest::newRow("Escape") << false << true;
    QTest::newRow("Nahradit") << true << false;
}

// A new world's file of a name that another file has already asks before it is
// replaced; kept, the world stays unsaved, replaced, it is this window's file.
void TestSaveCommand::existingFileIsReplacedOnlyWhenAllowed()
{
    QFETCH(bool, replace);
    QFETCH(bool, escape);
    FormWindow w;
    QVERIFY(w.exposed());
    gui::clickCell(w.plac(), 0, 0);
    const QString path = w.folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, "yesterday's world"));
    QStringList asked;
    QTimer person;
    // saveAndReadTheMessage does not return until the save is over, so a timer plays the person
    // while it waits. It looks every 10 ms and acts once, on the first message box that is really
    // on the screen; before that, clicks and keys could miss it.
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !asked.isEmpty() || !box->windowHandle()->isExposed())
            return;
        asked << shownText(*box);
        // The default button is the one that keeps the file, so a hasty Enter destroys nothing.
        // The "&" belongs to button texts as Qt stores them, marking the shortcut letter, and has
        // to be in the compared strings.
        QCOMPARE(box->defaultButton()->text(), u"&Zrušit"_s);
        const QString answer = replace ? u"&Nahradit"_s : u"&Zrušit"_s;
        if (escape)
            gui::pressAndRelease(Qt::Key_Escape);
        for (QAbstractButton *button : box->buttons()) {
            if (!escape && button->text() == answer)
                gui::click(*button);
        }
    });
    person.start(10);
    // The result is empty in all three rows: declining the question is no failure, so no message
    // follows it.
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(asked, QStringList{u"Soubor „%1“ už existuje. Nahradit ho?"_s.arg(
                        QDir::toNativeSeparators(path))});
    QCOMPARE(contentOf(path) == "yesterday's world", !replace);
    // After a refusal the asterisk stays, as the painted cell is still unsaved; after the
    // replacement it goes.
    QCOMPARE(w.form.windowHandle()->title(),
             replace ? u"svet.xml – Orvanta"_s : u"svet.xml* – Orvanta"_s);
    // Repeated saves of the world ask nothing once it replaced the file.
    if (replace) {
        // Cell (1, 1) is id 11. Finding it in the file shows that this save replaced the content
        // again.
        gui::clickCell(w.plac(), 1, 1);
        QCOMPARE(saveAndReadTheMessage(w), QString());
        QCOMPARE(asked.size(), 1);
        QVERIFY(contentOf(path).contains("<fld><id>11</id><t>0</t>"));
    }
}

// Q_OBJECT in a .cpp file needs the moc code in the same file, hence the include after the class.
QTEST_MAIN(TestSaveCommand)
#include "test_save_command.moc"
