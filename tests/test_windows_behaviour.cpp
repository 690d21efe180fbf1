// What only Windows shows: its window styles, its read-only attribute, its device
// names, its notation of paths, its fonts, and the real program started from a folder
// of its own. Built for Windows only; run there or under Wine.

#include "form_window.h"
#include "message_boxes.h"
#include "window/save_failure_text.h"
#include "world_files.h"

#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

QSize clientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {int(client.right - client.left), int(client.bottom - client.top)};
}

// The visible top-level window of the process, once it has one.
HWND windowOf(qint64 processId)
{
    struct Search
    {
        DWORD processId;
        HWND found = nullptr;
    } search{DWORD(processId)};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *s = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s->processId || !IsWindowVisible(window))
                return TRUE;
            s->found = window;
            return FALSE;
        },
        LPARAM(&search));
    return search.found;
}

// A real left click through the system's input queue at a point of the window's client
// area, given in pixels at 100 % scale.
void clickAt(HWND window, QPoint at)
{
    const double scale = GetDpiForWindow(window) / 96.0;
    POINT point{LONG(at.x() * scale), LONG(at.y() * scale)};
    ClientToScreen(window, &point);
    SetForegroundWindow(window);
    SetCursorPos(point.x, point.y);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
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
    const QString exe = program.filePath(u"orvanta.exe"_s);
    // The build puts every program in one folder; Qt's DLLs are found as the tests'.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + u"/orvanta.exe"_s, exe));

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

QTEST_MAIN(TestWindowsBehaviour)
#include "test_windows_behaviour.moc"
