// A failure's message as a person reads it: the whole text, wrapped into as many lines as
// it needs, inside the box and the box on the screen, at any scale; the file on a line of
// its own, whole and unbroken, or cut short in its middle where it is wider than the screen.

#include "form_window.h"
#include "message_boxes.h"
#include "window/read_failure_text.h"
#include "window/save_failure_text.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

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
    // The font is asked for by the class name of the message box's label, since it can differ from
    // the application's default font and the widths have to be those of the message.
    const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    QString folders;
    // Adds one folder at a time until the whole path is wide enough, so the path passes the asked
    // width by less than one folder. With 0.0 screens the condition fails at once and the result
    // is empty.
    while (metrics.horizontalAdvance(start + folders + end) < screens * screenWidth())
        folders += u"/složka s mezerou"_s;
    return folders;
}

// The label's text laid out as the label lays it out, at the label's width.
struct LaidOut
{
    // A QTextDocument cannot be copied, so the structure owns it through a pointer and can still
    // be returned by value. The blocks and line layouts read later belong to this document and
    // last no longer than it.
    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    QRect shown = {}; // where the label shows its text
    QSizeF size = {}; // of the whole text, which asking for it lays out
};

// Lays the text out a second time in a document of its own, because QLabel does not tell where its
// lines break. The result is comparable only while the font, wrapping, format and width below
// match the label's.
LaidOut laidOut(const QLabel &label)
{
    // The label's margin lies inside its contents rectangle, so it is taken off on all four sides
    // to get the room left for the text.
    LaidOut text{.shown = label.contentsRect().marginsRemoved(
                     QMargins(label.margin(), label.margin(), label.margin(), label.margin()))};
    QTextDocument &document = *text.document;
    // A document has a margin of its own by default, which would make the text look wider and
    // higher than it is in the label.
    document.setDocumentMargin(0);
    document.setDefaultFont(label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    // Any format but plain text is laid out as HTML. Plain text must not be, or a "<" in a message
    // would be read as the start of a tag.
    if (label.textFormat() == Qt::PlainText)
        document.setPlainText(label.text());
    else
        document.setHtml(label.text());
    // The width has to be set before the size is asked for, because the lines are broken to that
    // width and the height follows from them.
    document.setTextWidth(text.shown.width());
    text.size = document.size();
    return text;
}

// What of the box's message a person does not see: its lines wider than the label, its
// lines below the label's end, the label outside the box, the box outside the screen.
QString hidden(QMessageBox &box)
{
    // A box without a message counts as a fault too, so a caller that expects an empty result
    // fails instead of passing with nothing measured.
    QAccessibleInterface *message = messageLabel(box);
    if (!message)
        return u"no message"_s;
    const auto *label = qobject_cast<QLabel *>(message->object());
    const LaidOut text = laidOut(*label);
    // Every fault found is collected, so one run tells all that is wrong. An empty list joins to
    // an empty string, which means that the whole message shows.
    QStringList faults;
    // A block is a paragraph of the message and its layout holds the rows it was wrapped into, so
    // both levels are walked to reach each row on the screen.
    for (QTextBlock block = text.document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout &layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // Wrapping alone does not keep a row within the width: a long word with no place to
            // break, or text that is not to be wrapped, sticks out at the side.
            if (line.naturalTextWidth() > text.shown.width())
                faults << u"a line %1 wide in a label %2 wide: \"%3\""_s.arg(
                    QString::number(line.naturalTextWidth()), QString::number(text.shown.width()),
                    block.text().mid(line.textStart(), line.textLength()));
        }
    }
    if (text.size.height() > text.shown.height())
        faults << u"the text is %1 high in a label %2 high"_s.arg(
            QString::number(text.size.height()), QString::number(text.shown.height()));
    // The visible region is what parents and the window leave of the label, in the label's own
    // coordinates like the rectangle it is compared with.
    if (!label->visibleRegion().boundingRect().contains(text.shown))
        faults << u"the label shows only part of its text"_s;
    // Accessible rectangles are in screen coordinates, so the box's and the label's can be
    // compared without mapping one into the other.
    const QRect boxOnScreen = QAccessible::queryAccessibleInterface(&box)->rect();
    if (!boxOnScreen.contains(message->rect()))
        faults << u"the label reaches out of the box"_s;
    // At a fractional scale a window's logical place is rounded by up to a pixel.
    const bool fractional = box.devicePixelRatio() != qRound(box.devicePixelRatio());
    // The bool counts as 0 or 1 here. At a scale of 1.25 the screen is widened by one pixel on
    // each side; at 1 or 2 it stays as it is.
    const QRect screen = box.screen()->availableGeometry().adjusted(-fractional, -fractional,
                                                                    fractional, fractional);
    // The frame geometry takes in the title bar and borders, so these have to be on the screen as
    // well.
    if (!screen.contains(box.frameGeometry()))
        faults << u"the box reaches out of the screen"_s;
    return faults.join(u"; "_s);
}

// The message's lines as a screen reader reads them, and how many rows of the box the
// file's line, the second, takes.
struct Shown
{
    QStringList lines;
    // Stays 0 for a message of a single line, which has no second one to name a file.
    int fileRows = 0;
};

// The box must have a message label. The lines come from the label's accessible name and the rows
// from the layout, so what is read aloud and what is drawn are both at hand.
Shown shownIn(QMessageBox &box)
{
    QAccessibleInterface *message = messageLabel(box);
    const LaidOut text = laidOut(*qobject_cast<QLabel *>(message->object()));
    Shown shown{.lines = message->text(QAccessible::Name).split(u'\n')};
    // Blocks count from 0, so number 1 is the second line, the file's. A line count of 1 means
    // that the name stands unbroken; 2 or more means that it was wrapped.
    if (text.document->blockCount() > 1)
        shown.fileRows = text.document->findBlockByNumber(1).layout()->lineCount();
    return shown;
}

// Failures put together by hand, each with a name for its row in the table. No file is read: the
// path serves only to appear in the text, so it need not exist.
QList<std::pair<QString, ReadFailure>> readFailures(const QString &file)
{
    using enum ReadFailure::Kind;
    // Six times ten digits make a word of 60 characters with no space to wrap at, and " a dál"
    // brings the whole to 66.
    const QString long60 = u"0123456789"_s.repeated(6) + u" a dál"_s;
    // Each entry fills in the fields given for its kind and leaves the rest at their defaults.
    // Some values are awkward on purpose for a layout: an empty height, a line break inside an
    // author, a letter followed by 524,000 combining marks.
    return {
        {u"not a regular file"_s,
         {.kind = NotARegularFile, .path = file, .entry = FileEntry::NamedPipe}},
        {u"unreadable"_s,
         {.kind = Unreadable,
          .path = file,
          .reason = {.cause = SystemReason::Cause::NoPermission, .text = u"Permission denied"_s}}},
        {u"unreadable, the system's words"_s,
         {.kind = Unreadable,
          .path = file,
          .reason = {.text = u"The process cannot access the file because it is being used by "
                             u"another process."_s}}},
        {u"too large"_s, {.kind = TooLarge, .path = file}},
        {u"unsupported encoding"_s,
         {.kind = UnsupportedEncoding, .path = file, .line = 1, .detail = u"ISO-8859-2"_s}},
        {u"repeated byte-order mark"_s, {.kind = RepeatedByteOrderMark, .path = file}},
        {u"encoding mismatch"_s,
         {.kind = EncodingMismatch, .path = file, .line = 1, .detail = u"Windows-1250"_s}},
        {u"invalid bytes"_s, {.kind = InvalidBytes, .path = file, .line = 7, .detail = u"UTF-8"_s}},
        {u"UTF-8 under Windows-1250"_s, {.kind = Utf8UnderWindows1250, .path = file, .line = 3}},
        {u"bad declaration"_s, {.kind = BadDeclaration, .path = file, .line = 1, .column = 31}},
        {u"unescaped ampersand"_s,
         {.kind = UnescapedAmpersand, .path = file, .line = 3, .column = 8}},
        {u"unescaped less-than"_s,
         {.kind = UnescapedLessThan, .path = file, .line = 3, .column = 8}},
        {u"unknown entity"_s,
         {.kind = UnknownEntity, .path = file, .line = 9, .column = 9, .detail = u"nbsp"_s}},
        {u"unclosed tag, long"_s,
         {.kind = UnclosedTag, .path = file, .line = 3, .column = 1, .detail = long60}},
        {u"mismatched tag"_s,
         {.kind = MismatchedTag,
          .path = file,
          .line = 3,
          .column = 11,
          .element = u"name"_s,
          .detail = u"nam"_s}},
        {u"content after the end"_s,
         {.kind = ContentAfterEnd, .path = file, .line = 26, .column = 1}},
        {u"cut short"_s, {.kind = CutShort, .path = file, .line = 15, .element = u"fld"_s}},
        {u"NUL character"_s, {.kind = NulCharacter, .path = file, .line = 21, .column = 11}},
        {u"not well-formed"_s, {.kind = NotWellFormed, .path = file, .line = 12, .column = 5}},
        {u"document type"_s, {.kind = DocumentType, .path = file, .line = 2}},
        {u"wrong root"_s, {.kind = WrongRoot, .path = file, .line = 2, .element = u"html"_s}},
        {u"attribute"_s,
         {.kind = Attribute, .path = file, .line = 3, .element = u"name"_s, .detail = u"lang"_s}},
        {u"stray text, long"_s,
         {.kind = StrayText, .path = file, .line = 2, .element = u"world"_s, .detail = long60}},
        {u"element in text"_s,
         {.kind = ElementInText, .path = file, .line = 3, .element = u"name"_s, .detail = u"b"_s}},
        {u"unknown element"_s,
         {.kind = UnknownElement,
          .path = file,
          .line = 6,
          .element = u"rychlost"_s,
          .expected = u"speed"_s}},
        {u"unknown element where the enclosing one ends"_s,
         {.kind = UnknownElement, .path = file, .line = 22, .element = u"note"_s}},
        {u"repeated element"_s,
         {.kind = RepeatedElement,
          .path = file,
          .line = 4,
          .element = u"name"_s,
          .expected = u"width"_s}},
        {u"misplaced element"_s,
         {.kind = MisplacedElement,
          .path = file,
          .line = 4,
          .element = u"height"_s,
          .expected = u"width"_s}},
        {u"missing element"_s,
         {.kind = MissingElement, .path = file, .line = 53, .element = u"fld"_s}},
        {u"bad width"_s, {.kind = BadWidth, .path = file, .line = 4, .detail = u"16"_s}},
        {u"bad height"_s, {.kind = BadHeight, .path = file, .line = 5, .detail = u""_s}},
        {u"line break"_s,
         {.kind = LineBreak,
          .path = file,
          .line = 9,
          .element = u"author"_s,
          .detail = u"Eva\nPetr"_s}},
        {u"setting too long"_s,
         {.kind = SettingTooLong,
          .path = file,
          .line = 3,
          .element = u"name"_s,
          .detail = u"Žluťoučký kůň úpěl ďábelské ódy"_s,
          .limit = 20}},
        {u"too many combining marks, a letter of 524,000"_s,
         {.kind = TooManyMarks,
          .path = file,
          .line = 6,
          .element = u"speed"_s,
          .detail = u"a"_s + u"\u0301"_s.repeated(524000),
          .limit = 30}},
        {u"bad class"_s, {.kind = BadClass, .path = file, .line = 12, .detail = u"1"_s}},
        {u"record count"_s,
         {.kind = RecordCount, .path = file, .line = 24, .detail = u"8"_s, .expected = u"9"_s}},
        {u"bad id"_s,
         {.kind = BadId, .path = file, .line = 14, .detail = u"2"_s, .expected = u"1"_s}},
        {u"bad type"_s, {.kind = BadType, .path = file, .line = 13, .detail = u"4"_s}},
        {u"unit with a separator, long"_s,
         {.kind = UnitWithSeparator, .path = file, .line = 13, .detail = long60 + u";"_s}},
        {u"parts without type"_s, {.kind = PartsWithoutType, .path = file, .line = 15}},
        {u"units on impassable"_s, {.kind = UnitsOnImpassable, .path = file, .line = 15}},
        {u"unit without count"_s,
         {.kind = UnitWithoutCount, .path = file, .line = 15, .detail = u"Komár"_s}},
        {u"count not a number"_s,
         {.kind = CountNotANumber, .path = file, .line = 15, .detail = u"tři"_s}},
        {u"count not positive"_s,
         {.kind = CountNotPositive, .path = file, .line = 15, .detail = u"-3"_s}},
        {u"count too long"_s,
         {.kind = CountTooLong, .path = file, .line = 15, .detail = u"123456"_s, .limit = 5}},
        {u"count with separator"_s,
         {.kind = CountWithSeparator, .path = file, .line = 15, .detail = u"1;2"_s}},
    };
}

// The counterpart of readFailures for saving. The file is the one the save was meant for, while
// the path, where given, is another entry in the same folder, so that the two can be told apart in
// a message.
QList<std::pair<QString, SaveFailure>> saveFailures(const QString &file)
{
    using enum SaveFailure::Kind;
    // Takes off the four characters of ".xml", so "/hry/louka.xml" gives "/hry/louka-odkaz.xml".
    // The file passed in has to end in a dot and three letters for this to come out right.
    const QString entry = file.chopped(4) + u"-odkaz.xml"_s;
    return {
        {u"width not of the map"_s,
         {.kind = WidthNotOfTheMap, .file = file, .text = u"12"_s, .mapSize = 10}},
        {u"height not of the map"_s,
         {.kind = HeightNotOfTheMap, .file = file, .text = u""_s, .mapSize = 15}},
        {u"name CON"_s, {.kind = NameNotAFileName, .file = file, .text = u"CON"_s}},
        {u"name a/b"_s, {.kind = NameNotAFileName, .file = file, .text = u"a/b"_s}},
        {u"not a regular file"_s,
         {.kind = NotARegularFile, .file = file, .path = entry, .entry = FileEntry::Folder}},
        {u"dangling link"_s, {.kind = DanglingLink, .file = file, .path = entry}},
        {u"too many links"_s, {.kind = TooManyLinks, .file = file, .path = entry}},
        {u"another user's link"_s, {.kind = SharedFolderLink, .file = file, .path = entry}},
        {u"read-only"_s, {.kind = ReadOnly, .file = file, .path = entry}},
        {u"cannot create"_s,
         {.kind = CannotCreate,
          .file = file,
          .path = entry,
          .reason = {.cause = SystemReason::Cause::NoSpace, .text = u"No space left on device"_s}}},
        {u"cannot write"_s,
         {.kind = CannotWrite,
          .file = file,
          .path = entry,
          .reason = {.text = u"Disk quota exceeded"_s}}},
        {u"changed during the save"_s, {.kind = ChangedDuringSave, .file = file, .path = entry}},
    };
}

} // namespace

// The first test shows ready-made messages in one shared window; the second brings about real
// failures of saving and opening, each in a window of its own.
class TestFailureMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeMessageShows_data();
    void wholeMessageShows();
    void fileHasALineOfItsOwn_data();
    void fileHasALineOfItsOwn();

private:
    // Made in initTestCase and used by all rows of wholeMessageShows. A row must leave no message
    // box behind, because the next one looks for its box among the children of the same form.
    std::unique_ptr<FormWindow> m_window;
};

void TestFailureMessage::initTestCase()
{
    m_window = std::make_unique<FormWindow>();
    // A failed check in initTestCase keeps the tests from running, so they can rely on the window
    // being there.
    QVERIFY(m_window->exposed());
}

void TestFailureMessage::wholeMessageShows_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");

    const QString folder = QDir::rootPath() + u"hry"_s;
    const QString end = u"/louka.xml"_s;
    // The same failures are tried with a short path and with one 1.2 screens wide, which cannot
    // fit on a line whole.
    const std::pair<const char *, QString> files[] = {
        {"short", folder + end}, {"long", folder + foldersFor(folder, end, 1.2) + end}};
    for (const auto &[length, file] : files) {
        for (const auto &[name, failure] : readFailures(file)) {
            // The failure's name and the path's length together make the row's name, so the two
            // passes over the lists do not produce the same name twice.
            QTest::addRow("opening, %s, %s file", qPrintable(name), length)
                << readFailureText(failure) << file;
        }
        for (const auto &[name, failure] : saveFailures(file)) {
            QTest::addRow("saving, %s, %s file", qPrintable(name), length)
                << saveFailureText(failure) << file;
        }
    }
    // This message concerns no file, so the second column is empty.
    QTest::newRow("the command line, an unknown option")
        << u"Program nezná volbu „--verze“. Jméno souboru, které začíná „-“, se píše za „--“: "
           u"orvanta -- SOUBOR. Nápovědu vypíše orvanta --help. Zobrazuje se prázdný svět."_s
        << QString();
    // The message shows the path with the platform's separators, while the file column keeps Qt's
    // forward slashes.
    const QString further = folder + u"/druhý svět.xml"_s;
    QTest::newRow("the command line, a further world not opened")
        << u"Svět nebyl otevřen v novém okně ze souboru\n„%1“:\nprogram se nespustil."_s.arg(
               QDir::toNativeSeparators(further))
        << further;
}

// A box as wide as its file's line would cut every longer line of the message at its end.
void TestFailureMessage::wholeMessageShows()
{
    QFETCH(QString, message);
    QFETCH(QString, file);
    FormWindow &w = *m_window;
    w.form.reportFailure(message, file);
    // The box is already open as a child of the form when reportFailure returns, so it can be
    // looked up here.
    auto *box = w.form.findChild<QMessageBox *>();
    QVERIFY(box);
    QString unseen;
    // The measuring has to happen while the box is open, so it is done in the callback and only
    // its result is kept. The check comes after the box is closed, so a failure does not leave it
    // open for the next row.
    QVERIFY(!readAndClose(w, box, [&](QMessageBox &shown) { unseen = hidden(shown); }).isEmpty());
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen));
}

void TestFailureMessage::fileHasALineOfItsOwn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<double>("screens"); // the file's width, in screen widths
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("sentence"); // its first line

    const QString saved = u"Svět nebyl uložen do souboru"_s;
    const QString opened = u"Svět nebyl otevřen ze souboru"_s;
    QTest::newRow("saved, wider than the screen") << u"save"_s << 1.2 << true << saved;
    // At 0.0 screens no folders are added and the path is just the start and the end.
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
    // Used for measuring only: it stands for the folder that the window will make, whose final
    // name is not known until then. The six X are replaced by as many other characters, so the
    // width comes out nearly the same.
    const QString sandbox = QDir::tempPath() + u"/test_failure_message-XXXXXX/program"_s;
    const QString nowhere = QDir::rootPath() + u"složka s mezerou"_s;
    const bool save = way == u"save"_s;
    // Only a save needs the deep folder, because there the path is made up of the window's own
    // folder and the typed name. For opening, the long path is built below and the window gets no
    // extra folders.
    FormWindow w(save ? foldersFor(sandbox, end, screens) : QString());
    QVERIFY(w.exposed());
    const QString file =
        save ? w.folder.path() + end : nowhere + foldersFor(nowhere, end, screens) + end;
    Shown shown;
    QString unseen;
    // Both results are taken in one look at the open box and checked after it has closed.
    const auto look = [&](QMessageBox &box) {
        shown = shownIn(box);
        unseen = hidden(box);
    };
    if (save) {
        // The name typed here leads to the file "a?b.xml", which is the ending that the measured
        // path was given.
        w.typeInto(u"txtName"_s, u"a?b"_s);
        QVERIFY(!saveAndReadTheMessage(w, look).isEmpty());
    } else {
        w.form.openWorld(file); // as the command line names it
        auto *box = w.form.findChild<QMessageBox *>();
        QVERIFY(box);
        QVERIFY(!readAndClose(w, box, look).isEmpty());
    }
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen));
    const QString shownFile = QDir::toNativeSeparators(file);
    // The sentence, the file and at least one line of reason are expected. The check also has to
    // come before the lines are indexed.
    QVERIFY2(shown.lines.size() > 2, qPrintable(shown.lines.join(u'\n')));
    QCOMPARE(shown.lines[0], sentence);
    const QString line = shown.lines[1];
    // Holds for a cut name as well: it is shortened to fit one row and never wrapped onto a
    // second.
    QCOMPARE(shown.fileRows, 1);
    if (!cut) {
        // A path that fits is shown in full, between Czech quotation marks and with a colon after
        // it.
        QCOMPARE(line, u"„"_s + shownFile + u"“:"_s);
        return;
    }
    // The ellipsis has to leave both ends readable: the first 12 characters, "/složka s me" where
    // the root is "/", and the file's own name. A path wider than the screen is long enough for
    // first(12).
    QVERIFY2(line.contains(u'…'), qPrintable(line));
    QVERIFY2(line.startsWith(u"„"_s + shownFile.first(12)), qPrintable(line));
    QVERIFY2(line.endsWith(u"a?b.xml“:"_s), qPrintable(line));
}

QTEST_MAIN(TestFailureMessage)
#include "test_failure_message.moc"
