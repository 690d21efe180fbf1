// A failure's message as a person reads it: the file on a line of its own, whole and
// unbroken, at any scale; a file wider than the screen cut short in its middle.

#include "form_window.h"
#include "message_boxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

int screenWidth()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

// Folders to put between the start and the end of a path, so that the path is at least
// that many screens wide in the message's font.
QString foldersFor(const QString &start, const QString &end, double screens)
{
    const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    QString folders;
    while (metrics.horizontalAdvance(start + folders + end) < screens * screenWidth())
        folders += u"/složka s mezerou"_s;
    return folders;
}

// How many lines the label takes to show the line: its width wraps it, at the word
// boundaries of the text or, where they do not help, anywhere.
int linesShown(const QLabel &label, const QString &line)
{
    QTextLayout layout(line, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(label.contentsRect().width() - 2 * label.margin());
        ++lines;
    }
    layout.endLayout();
    return lines;
}

struct Shown
{
    QStringList lines;
    int fileLines = 0; // the rows that the file's line takes in the box
    int boxWidth = 0;
};

// What the message box shows, line by line; the file's line is the second.
Shown shownIn(const QMessageBox &box)
{
    const auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    Shown shown{.lines = label->text().split(u'\n'), .boxWidth = box.width()};
    if (shown.lines.size() > 1)
        shown.fileLines = linesShown(*label, shown.lines[1]);
    return shown;
}

} // namespace

class TestFailureMessage : public QObject
{
    Q_OBJECT

private slots:
    void fileHasALineOfItsOwn_data();
    void fileHasALineOfItsOwn();
};

void TestFailureMessage::fileHasALineOfItsOwn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<double>("screens"); // the file's width, in screen widths
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("sentence"); // its first line

    const QString saved = u"Svět nebyl uložen do souboru"_s;
    const QString opened = u"Svět nebyl otevřen ze souboru"_s;
    QTest::newRow("saved, wider than the screen") << u"save"_s << 1.2 << true << saved;
    QTest::newRow("opened, a short file") << u"open"_s << 0.0 << false << opened;
    QTest::newRow("opened, half the screen wide") << u"open"_s << 0.5 << false << opened;
    QTest::newRow("opened, wider than the screen") << u"open"_s << 1.2 << true << opened;
}

// The box wraps a message at its width, at spaces and after "/" and "?" too, which would
// break a file's name in two.
void TestFailureMessage::fileHasALineOfItsOwn()
{
    QFETCH(QString, way);
    QFETCH(double, screens);
    QFETCH(bool, cut);
    QFETCH(QString, sentence);
    // The sandbox is where QTemporaryDir makes it, and the name is refused before anything
    // is written; the file to open is nowhere.
    const QString end = u"/a?b.xml"_s;
    const QString sandbox = QDir::tempPath() + u"/test_failure_message-XXXXXX/program"_s;
    const QString nowhere = QDir::rootPath() + u"složka s mezerou"_s;
    const bool save = way == u"save"_s;
    FormWindow w(save ? foldersFor(sandbox, end, screens) : QString());
    QVERIFY(w.exposed());
    const QString file =
        save ? w.folder.path() + end : nowhere + foldersFor(nowhere, end, screens) + end;
    Shown shown;
    const auto look = [&](QMessageBox &box) {
        shown = shownIn(box);
    };
    if (save) {
        w.typeInto(u"txtName"_s, u"a?b"_s);
        QVERIFY(!saveAndReadTheMessage(w, look).isEmpty());
    } else {
        w.form.openWorld(file); // as the command line names it
        auto *box = w.form.findChild<QMessageBox *>();
        QVERIFY(box);
        QVERIFY(!readAndClose(w, box, look).isEmpty());
    }
    const QString shownFile = QDir::toNativeSeparators(file);
    QVERIFY2(shown.lines.size() > 2, qPrintable(shown.lines.join(u'\n')));
    QCOMPARE(shown.lines[0], sentence);
    const QString line = shown.lines[1];
    QCOMPARE(shown.fileLines, 1);
    QVERIFY2(shown.boxWidth <= screenWidth(), qPrintable(QString::number(shown.boxWidth)));
    if (!cut) {
        QCOMPARE(line, u"„"_s + shownFile + u"“:"_s);
        return;
    }
    QVERIFY2(line.contains(u'…'), qPrintable(line));
    QVERIFY2(line.startsWith(u"„"_s + shownFile.first(12)), qPrintable(line));
    QVERIFY2(line.endsWith(u"a?b.xml“:"_s), qPrintable(line));
}

QTEST_MAIN(TestFailureMessage)
#include "test_failure_message.moc"
