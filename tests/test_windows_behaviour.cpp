// What only Windows shows: its window styles, its read-only attribute, its device
// names, its notation of paths, its fonts, and the real program started from a folder
// of its own. Built for Windows only; run there or under Wine.

#include "form_window.h"
#include "message_boxes.h"
#include "window/save_failure_text.h"
#include "world_files.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

QSize clientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {int(client.right - client.left), int(client.bottom - client.top)};
}

// A visible top-level window of a process that isOwner accepts, once there is one.
HWND visibleWindow(const std::function<bool(DWORD)> &isOwner)
{
    struct Search
    {
        const std::function<bool(DWORD)> &isOwner;
        HWND found = nullptr;
    } search{isOwner};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *s = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (!s->isOwner(owner) || !IsWindowVisible(window))
                return TRUE;
            s->found = window;
            return FALSE;
        },
        LPARAM(&search));
    return search.found;
}

// The visible top-level window of the process, once it has one.
HWND windowOf(qint64 processId)
{
    return visibleWindow([processId](DWORD owner) { return owner == DWORD(processId); });
}

QString textOf(HWND window)
{
    wchar_t text[4096]{};
    GetWindowTextW(window, text, int(std::size(text)));
    return QString::fromWCharArray(text);
}

// The system's message box keeps its text in a control of this number.
constexpr int messageBoxText = 0xFFFF;

// A real left click through the system's input queue at a point of the screen.
void clickOnScreen(HWND window, POINT point)
{
    SetForegroundWindow(window);
    SetCursorPos(point.x, point.y);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// A real left click at a point of the window's client area, given in pixels at 100 %
// scale.
void clickAt(HWND window, QPoint at)
{
    const double scale = GetDpiForWindow(window) / 96.0;
    POINT point{LONG(at.x() * scale), LONG(at.y() * scale)};
    ClientToScreen(window, &point);
    clickOnScreen(window, point);
}

// A real click in the middle of a control of the window.
void clickControl(HWND window, HWND control)
{
    RECT box{};
    GetWindowRect(control, &box);
    clickOnScreen(window, {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

// Enter through the system's input queue, at the window brought to the front.
void pressEnter(HWND window)
{
    SetForegroundWindow(window);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = VK_RETURN;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// Clicks "Uložit" until the file is there: the window is shown before its world is
// opened, and a click in between saves the start-up world instead.
bool savedInto(HWND window, const QString &file)
{
    return QTest::qWaitFor(
        [&] {
            clickAt(window, {192, 25});
            return QTest::qWaitFor([&] { return QFile::exists(file); }, 2000);
        },
        60000);
}

// A copy of the built program in a folder of its own in the sandbox.
QString copyOfProgram(const QTemporaryDir &sandbox)
{
    const QString exe = FormWindow::programFolder(sandbox).filePath(u"orvanta.exe"_s);
    // The build puts every program in one folder; Qt's DLLs are found as the tests'.
    return QFile::copy(QCoreApplication::applicationDirPath() + u"/orvanta.exe"_s, exe) ? exe
                                                                                        : QString();
}

// Clicks "Uložit"; the message of the box that comes up, empty when none does.
QString messageOfSaving(FormWindow &w)
{
    gui::click(w.find<QPushButton>(u"cmdSave"_s));
    auto *box = w.form.findChild<QMessageBox *>();
    return box && QTest::qWaitForWindowExposed(box) ? shownText(*box) : QString();
}

} // namespace

class TestWindowsBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void windowHasFixedSizeWithoutMinimizeOrMaximize();
    void czechLettersAreInTheWindowsFonts();
    void readOnlyFileIsKeptAndReported();
    void deviceNamesAndReservedCharactersAreRefused_data();
    void deviceNamesAndReservedCharactersAreRefused();
    void programSavesBesideItselfWhateverTheWorkingFolder();
    void usageAndVersionAreShownInTheSystemsBox_data();
    void usageAndVersionAreShownInTheSystemsBox();
    void aFurtherWorldOpensInAnEditorOfItsOwn();
    void unsavedChangesComeBackAfterTheEditorIsKilled();
};

void TestWindowsBehaviour::windowHasFixedSizeWithoutMinimizeOrMaximize()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const auto window = HWND(w.form.winId());
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    QVERIFY(style & WS_CAPTION);
    QVERIFY(style & WS_SYSMENU); // the close button
    QVERIFY(!(style & WS_MINIMIZEBOX));
    QVERIFY(!(style & WS_MAXIMIZEBOX));
    QVERIFY(!(style & WS_THICKFRAME)); // no border to drag

    // A double-click on the caption maximizes a window that has the button.
    const QSize before = clientSize(window);
    SendMessageW(window, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    QCOMPARE(clientSize(window), before);
}

void TestWindowsBehaviour::czechLettersAreInTheWindowsFonts()
{
    FormWindow w;
    QVERIFY(w.exposed());
    QStringList texts;
    QList<QFont> fonts;
    for (const QLabel *label : w.form.findChildren<QLabel *>()) {
        texts << label->text();
        fonts << label->font();
    }
    for (const QPushButton *button : w.form.findChildren<QPushButton *>()) {
        texts << button->text();
        fonts << button->font();
    }
    for (const QGroupBox *group : w.form.findChildren<QGroupBox *>()) {
        texts << group->title();
        fonts << group->font();
    }
    QVERIFY(texts.join(QString()).contains(u'ž')); // "Uložit", so the texts are there
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QFontMetrics metrics(fonts[i]);
        for (QChar c : texts[i]) {
            if (c.unicode() > 0x7F)
                QVERIFY2(metrics.inFont(c), qPrintable(texts[i] + u": "_s + c));
        }
    }
}

void TestWindowsBehaviour::readOnlyFileIsKeptAndReported()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const QString path = w.folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, "earlier"));
    QVERIFY(SetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()), FILE_ATTRIBUTE_READONLY));

    const QString message = messageOfSaving(w);
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()), FILE_ATTRIBUTE_NORMAL);
    QCOMPARE(contentOf(path), QByteArray("earlier"));
    const SaveFailure refused{.kind = SaveFailure::Kind::ReadOnly, .file = path, .path = path};
    QCOMPARE(message, saveFailureText(refused));
    // Shown in the notation of Windows, with backslashes.
    const QString shown = QDir::toNativeSeparators(path);
    QVERIFY(shown.contains(u'\\') && !shown.contains(u'/'));
    QVERIFY2(message.contains(u"„"_s + shown + u"“"_s), qPrintable(message));
}

void TestWindowsBehaviour::deviceNamesAndReservedCharactersAreRefused_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"CON", "nul", "Aux", "prn", "COM1", "lpt9", "con.txt", "NUL ", "a:b",
                             "a<b", "a>b", "a|b", "a?b", "a*b", "a\"b"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestWindowsBehaviour::deviceNamesAndReservedCharactersAreRefused()
{
    QFETCH(QString, name);
    FormWindow w;
    QVERIFY(w.exposed());
    w.typeInto(u"txtName"_s, name);
    const SaveFailure refused{.kind = SaveFailure::Kind::NameNotAFileName,
                              .file = w.folder.path() + u"/"_s + name + u".xml"_s,
                              .text = name};
    QCOMPARE(messageOfSaving(w), saveFailureText(refused));
    QCOMPARE(filesIn(w.folder.path()), QStringList());
    QCOMPARE(filesIn(w.sandbox.path()), QStringList());
}

void TestWindowsBehaviour::programSavesBesideItselfWhateverTheWorkingFolder()
{
    QTemporaryDir sandbox;
    const QDir program = FormWindow::programFolder(sandbox);
    QDir(sandbox.path()).mkdir(u"elsewhere"_s);
    const QString exe = copyOfProgram(sandbox);
    QVERIFY(!exe.isEmpty());

    QProcess orvanta;
    orvanta.setWorkingDirectory(sandbox.filePath(u"elsewhere"_s));
    orvanta.start(exe, {});
    QVERIFY(orvanta.waitForStarted());
    HWND window = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (window = windowOf(orvanta.processId())); }, 30000));
    const QString saved = program.filePath(u"svet.xml"_s);
    clickAt(window, {192, 25}); // "Uložit"
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(saved); }, 30000));
    PostMessageW(window, WM_CLOSE, 0, 0);
    QVERIFY(orvanta.waitForFinished(30000));

    QVERIFY(contentOf(saved).startsWith("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r\n"));
    QCOMPARE(filesIn(sandbox.filePath(u"elsewhere"_s)), QStringList());
}

void TestWindowsBehaviour::usageAndVersionAreShownInTheSystemsBox_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    const QString usage =
        u"Použití: orvanta.exe [VOLBA] [--] [SOUBOR…]\n"
        u"Orvanta, editor map herního světa, otevře každý zadaný soubor světa ve vlastním "
        u"okně.\n"
        u"\n"
        u"Volby:\n"
        u"  -h, --help     vypíše tuto nápovědu a skončí\n"
        u"  -v, --version  vypíše verzi programu a skončí\n"
        u"  --             vše, co následuje, jsou soubory, i jméno začínající „-“"_s;
    QTest::newRow("--help") << u"--help"_s << usage;
    QTest::newRow("-h") << u"-h"_s << usage;
    QTest::newRow("--version") << u"--version"_s << u"Orvanta 0.1"_s;
}

// A windowed program has no console to print to: the text comes in a box, and once
// the box is closed the program ends, with no window of its own.
void TestWindowsBehaviour::usageAndVersionAreShownInTheSystemsBox()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QTemporaryDir sandbox;
    const QString exe = copyOfProgram(sandbox);
    QVERIFY(!exe.isEmpty());

    QProcess orvanta;
    orvanta.start(exe, {option});
    QVERIFY(orvanta.waitForStarted());
    HWND box = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (box = windowOf(orvanta.processId())); }, 30000));
    QCOMPARE(textOf(box), u"Orvanta"_s);
    QCOMPARE(textOf(GetDlgItem(box, messageBoxText)), text);
    // The box's one button: a person's click closes it.
    clickControl(box, GetDlgItem(box, IDOK));
    QVERIFY(orvanta.waitForFinished(30000));
    QCOMPARE(orvanta.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvanta.exitCode(), 0);
}

// As Explorer passes several dropped files: each world is saved from its own window,
// the first's from the program started, the second's from an editor of its own, beside
// the file it came from; a name that begins with "-" is a file after "--".
void TestWindowsBehaviour::aFurtherWorldOpensInAnEditorOfItsOwn()
{
    QTemporaryDir sandbox;
    const QString exe = copyOfProgram(sandbox);
    QVERIFY(!exe.isEmpty());
    const QDir program = QFileInfo(exe).dir();
    // Named apart from the start-up world "svet", which a click before the opening saves.
    const QByteArray first = exampleWith("<name>svet</name>", "<name>prvni</name>");
    const QByteArray second = exampleWith("<name>svet</name>", "<name>druhy</name>");
    QVERIFY(writeFile(sandbox.filePath(u"první.xml"_s), first));
    QVERIFY(writeFile(sandbox.filePath(u"-druhý.xml"_s), second));

    QProcess orvanta;
    orvanta.setWorkingDirectory(sandbox.path());
    orvanta.start(exe, {u"--"_s, u"první.xml"_s, u"-druhý.xml"_s});
    QVERIFY(orvanta.waitForStarted());
    HWND firstWindow = nullptr;
    HWND further = nullptr;
    const auto anotherEditor = [&](DWORD owner) {
        return owner != DWORD(orvanta.processId()) && owner != GetCurrentProcessId();
    };
    QVERIFY(QTest::qWaitFor([&] { return (firstWindow = windowOf(orvanta.processId())); }, 30000));
    QVERIFY(QTest::qWaitFor([&] { return (further = visibleWindow(anotherEditor)); }, 30000));
    // Titled after its world once that is open.
    QVERIFY(QTest::qWaitFor([&] { return textOf(further) == u"druhy.xml – Orvanta"_s; }, 30000));

    // Side by side, as a person would put them, so that each "Uložit" can be seen.
    SetWindowPos(firstWindow, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(further, nullptr, 440, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const QDir worlds(sandbox.path());
    QVERIFY(savedInto(further, worlds.filePath(u"druhy.xml"_s)));
    QVERIFY(savedInto(firstWindow, worlds.filePath(u"prvni.xml"_s)));
    PostMessageW(further, WM_CLOSE, 0, 0);
    PostMessageW(firstWindow, WM_CLOSE, 0, 0);
    QVERIFY(orvanta.waitForFinished(30000));
    QVERIFY(QTest::qWaitFor([&] { return !IsWindow(further); }, 30000));

    QCOMPARE(contentOf(worlds.filePath(u"prvni.xml"_s)), first);
    QCOMPARE(contentOf(worlds.filePath(u"druhy.xml"_s)), second);
    QVERIFY(!program.exists(u"prvni.xml"_s) && !program.exists(u"druhy.xml"_s));
}

// The copy lives under %LOCALAPPDATA%, as Windows names the user's own data folder; a
// kill that the editor cannot see (TerminateProcess) leaves it, and the next start offers it.
void TestWindowsBehaviour::unsavedChangesComeBackAfterTheEditorIsKilled()
{
    QTemporaryDir sandbox;
    const QString exe = copyOfProgram(sandbox);
    QVERIFY(!exe.isEmpty());
    const QDir copies(qEnvironmentVariable("LOCALAPPDATA") + u"/orvanta/recovery"_s);
    const auto copyHolds = [&](const QByteArray &text) {
        const QStringList worlds = copies.entryList({u"*.xml"_s}, QDir::Files);
        return worlds.size() == 1 && contentOf(copies.filePath(worlds.front())).contains(text);
    };
    const QByteArray rock = "<fld><id>25</id><t>2</t><u></u><c></c></fld>";

    QProcess orvanta;
    orvanta.start(exe, {});
    QVERIFY(orvanta.waitForStarted());
    HWND window = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (window = windowOf(orvanta.processId())); }, 30000));
    clickAt(window, {66, 66});  // the palette picture "Skála"
    clickAt(window, {93, 128}); // the map field in row 2, column 5
    QVERIFY(QTest::qWaitFor([&] { return copyHolds(rock); }, 60000));
    const QByteArray copy = contentOf(copies.filePath(copies.entryList({u"*.xml"_s}).front()));
    orvanta.kill();
    QVERIFY(orvanta.waitForFinished(30000));

    orvanta.start(exe, {});
    QVERIFY(orvanta.waitForStarted());
    HWND question = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (question = windowOf(orvanta.processId())); }, 30000));
    QCOMPARE(textOf(question), u"Orvanta"_s);
    pressEnter(question); // "Obnovit"
    QVERIFY(QTest::qWaitFor(
        [&] {
            window = windowOf(orvanta.processId());
            return window && textOf(window) == u"svet.xml* – Orvanta"_s;
        },
        30000));
    const QString saved = QFileInfo(exe).dir().filePath(u"svet.xml"_s);
    QVERIFY(savedInto(window, saved));
    QCOMPARE(contentOf(saved), copy);
    QVERIFY(QTest::qWaitFor([&] { return copies.isEmpty(); }, 30000));
    PostMessageW(window, WM_CLOSE, 0, 0);
    QVERIFY(orvanta.waitForFinished(30000));

    // Nothing is asked after the save.
    orvanta.start(exe, {});
    QVERIFY(orvanta.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return (window = windowOf(orvanta.processId())); }, 30000));
    QCOMPARE(textOf(window), u"svet.xml – Orvanta"_s);
    PostMessageW(window, WM_CLOSE, 0, 0);
    QVERIFY(orvanta.waitForFinished(30000));
}

QTEST_MAIN(TestWindowsBehaviour)
#include "test_windows_behaviour.moc"
