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
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Drags the data over the widget at its centre and lets go there, as a drag from a file
// manager arrives: at the widget under the pointer, which hands it on to its parents if
// it does not take it itself. Offers a copy and a move, the move proposed, as with Shift
// held; returns the action that the drop was accepted with, or Qt::IgnoreAction.
Qt::DropAction dropOn(QWidget &widget, const QMimeData &data,
                      Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    const QPoint at = widget.rect().center();
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&widget, &enter);
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(&widget, &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&widget, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

std::unique_ptr<QMimeData> filesDragged(const QList<QUrl> &urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

QWidget &dropTarget(const FormWindow &w, const QString &name)
{
    if (name == u"plac"_s)
        return *w.plac().viewport();
    return w.find<QWidget>(name);
}

// Opens the file as the way says: "button", "Enter" or "Ctrl+O" with the dialog, or "drop",
// over or in the control named.
void openThrough(FormWindow &w, const QString &way, const QString &control, const QString &path)
{
    if (way == u"drop"_s) {
        const std::unique_ptr<QMimeData> data = filesDragged({QUrl::fromLocalFile(path)});
        if (control == u"txtPopis"_s)
            data->setText(path); // as file managers drag a file
        QCOMPARE(dropOn(dropTarget(w, control), *data), Qt::CopyAction);
        return;
    }
    if (way == u"button"_s) {
        gui::click(w.find<QPushButton>(u"cmdOpen"_s));
    } else if (way == u"Enter"_s) {
        QVERIFY(gui::tabTo(w.find<QPushButton>(control)));
        gui::pressAndRelease(Qt::Key_Return);
    } else if (control == u"plac"_s) {
        QVERIFY(gui::tabTo(w.plac()));
        gui::pressAndRelease(Qt::Key_O, Qt::ControlModifier);
    } else {
        gui::click(w.field(control));
        gui::pressAndRelease(Qt::Key_O, Qt::ControlModifier);
    }
    choosePath(path);
}

// A window that differs from the example world in every box, the size, the cells and
// the current cell, saved, so that the world on show is unchanged; the palette shows
// "Skála" and the unit inputs "Komár" and 7.
void prepareAnotherWorld(FormWindow &w)
{
    w.typeInto(u"txtName"_s, u"Jarní louka"_s);
    w.typeInto(u"txtSpeed"_s, u"5"_s);
    w.typeInto(u"txtLimit"_s, u"9"_s);
    w.typeInto(u"txtPopis"_s, u"Mokřad"_s);
    w.typeInto(u"txtAutor"_s, u"Eva"_s);
    w.typeInto(u"txtMin"_s, u"10"_s);
    w.typeInto(u"txtMax"_s, u"90"_s);
    w.choose(u"cmbSirka"_s, u"12"_s);
    w.choose(u"cmbVyska"_s, u"5"_s);
    w.selectFieldType(2);
    w.choose(u"cmbUnits"_s, u"Komár"_s);
    w.typeInto(u"txtUnitCount"_s, u"7"_s);
    gui::clickCell(w.plac(), 0, 0);
    gui::clickCell(w.plac(), 0, 2);
    gui::clickCell(w.plac(), 4, 11);
    QCOMPARE(saveAndReadTheMessage(w), QString());
}

// What a person sees of the window once tests/data/world_3x3.xml is open.
void expectExampleWorld(const FormWindow &w)
{
    QCOMPARE(w.form.windowHandle()->title(), u"svet.xml – Orvanta"_s); // and unchanged
    const MapGrid &grid = w.plac();
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.Cols(), 3);
    const QStringList texts{u"0;Beruška;5"_s, u"1;;"_s, u""_s, u"2;;"_s,     u"0;Komár;12"_s,
                            u"3;;"_s,         u""_s,    u""_s, u"1;Šváb;2"_s};
    const QList<QColor> colours{QColor(90, 150, 40),   QColor(160, 110, 0), QColor(Qt::white),
                                QColor(120, 120, 120), QColor(90, 150, 40), QColor(60, 60, 60),
                                QColor(Qt::white),     QColor(Qt::white),   QColor(160, 110, 0)};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(grid.TextMatrix(i / 3, i % 3), texts[i]);
        QCOMPARE(gui::cellColour(grid, i / 3, i % 3), colours[i]);
        QCOMPARE(grid.cellRect(i / 3, i % 3).width(), grid.cellRect(0, 0).width());
    }
    QCOMPARE(grid.cellRect(0, 1).left() - grid.cellRect(0, 0).left(), 17); // 250 twips
    const std::pair<QString, QString> boxes[] = {
        {u"txtName"_s, u"svet"_s}, {u"cmbSirka"_s, u"3"_s}, {u"cmbVyska"_s, u"3"_s},
        {u"txtSpeed"_s, u"3"_s},   {u"txtLimit"_s, u"4"_s}, {u"txtPopis"_s, u""_s},
        {u"txtAutor"_s, u""_s},    {u"txtMin"_s, u"0"_s},   {u"txtMax"_s, u"100"_s}};
    for (const auto &[control, text] : boxes)
        QCOMPARE(w.field(control).text(), text);
    for (const QString &list : {u"cmbSirka"_s, u"cmbVyska"_s}) {
        QCOMPARE(w.list(list).currentIndex(), 0); // the item "3" is the one chosen
        QCOMPARE(w.list(list).count(), 13);
    }
    QCOMPARE(std::pair(grid.Row(), grid.Col()), std::pair(0, 0));
    QCOMPARE(w.status(), u"0×0  0;Beruška;5"_s);
}

// The palette and the unit inputs as prepareAnotherWorld left them.
void expectToolsKept(const FormWindow &w)
{
    QCOMPARE(w.checkedPictures(), u"0010"_s);
    QCOMPARE(w.caption(u"lblFieldType"_s), u"Skála"_s);
    QCOMPARE(w.list(u"cmbUnits"_s).currentText(), u"Komár"_s);
    QCOMPARE(w.box(u"txtUnitCount"_s).text(), u"7"_s);
}

// A copy of the example world in the sandbox, outside the program's folder, with the one
// place that holds from changed to to.
QString brokenCopy(const FormWindow &w, const QByteArray &from, const QByteArray &to)
{
    const QString path = w.sandbox.filePath(u"broken.xml"_s);
    return writeFile(path, exampleWith(from, to)) ? path : QString();
}

} // namespace

class TestOpenCommand : public QObject
{
    Q_OBJECT

private slots:
    void opensTheWorld_data();
    void opensTheWorld();
    void savedWorldOpensAsSaved();
    void brokenFileChangesNothing_data();
    void brokenFileChangesNothing();
    void dialogOffersWorldsFromTheProgramFolder();
    void cancelledDialogChangesNothing();
    void otherDropsAreRefused_data();
    void otherDropsAreRefused();
    void changedWorldIsAskedAbout_data();
    void changedWorldIsAskedAbout();
    void fileWrittenByAnotherProgramIsAskedAbout_data();
    void fileWrittenByAnotherProgramIsAskedAbout();
    void worldsFolderChangedSinceTheOpen_data();
    void worldsFolderChangedSinceTheOpen();
    void readOnlyFolderSinceTheOpenIsWrittenInPlace();
};

void TestOpenCommand::opensTheWorld_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("control"); // that has the focus, or that the file is dropped on

    QTest::newRow("button and dialog") << u"button"_s << u"cmdOpen"_s;
    QTest::newRow("Enter on the focused button") << u"Enter"_s << u"cmdOpen"_s;
    QTest::newRow("Ctrl+O on the map") << u"Ctrl+O"_s << u"plac"_s;
    QTest::newRow("Ctrl+O in the description") << u"Ctrl+O"_s << u"txtPopis"_s;
    QTest::newRow("Ctrl+O in the width list") << u"Ctrl+O"_s << u"cmbSirka"_s;
    QTest::newRow("dropped on the map") << u"drop"_s << u"plac"_s;
    QTest::newRow("dropped on the picture") << u"drop"_s << u"Image1"_s;
    QTest::newRow("dropped on the description, path as text too") << u"drop"_s << u"txtPopis"_s;
}

void TestOpenCommand::opensTheWorld()
{
    QFETCH(QString, way);
    QFETCH(QString, control);
    FormWindow w;
    QVERIFY(w.exposed());
    prepareAnotherWorld(w);
    const QString worlds = w.sandbox.filePath(u"světy"_s);
    QVERIFY(QDir().mkdir(worlds));
    QVERIFY(QFile::copy(exampleWorldPath(), worlds + u"/louka.xml"_s));
    openThrough(w, way, control, worlds + u"/louka.xml"_s);
    QTRY_COMPARE(w.plac().Cols(), 3);
    expectExampleWorld(w);
    expectToolsKept(w);
    QVERIFY(!w.form.findChild<QMessageBox *>());

    // The world is saved into the folder it came from under its name, byte for byte as
    // read, and nothing more beside the program.
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(filesIn(worlds), QStringList({u"louka.xml"_s, u"svet.xml"_s}));
    QCOMPARE(contentOf(worlds + u"/svet.xml"_s), exampleWorldFile());
    QCOMPARE(filesIn(w.folder.path()), QStringList({u"Jarní louka.xml"_s}));
    // The next open starts in the world's folder too.
    gui::click(w.find<QPushButton>(u"cmdOpen"_s));
    QFileDialog *dialog = waitForFileDialog();
    QVERIFY(dialog);
    QCOMPARE(QDir(dialog->directory()), QDir(worlds));
    dialog->reject();
}

// A world larger than the one on show: the map grows, and every column is 250 twips wide.
void TestOpenCommand::savedWorldOpensAsSaved()
{
    FormWindow saved;
    QVERIFY(saved.exposed());
    saved.typeInto(u"txtName"_s, u"Velká louka"_s);
    saved.typeInto(u"txtAutor"_s, u"Eva & Petr <3"_s);
    saved.typeInto(u"txtPopis"_s, u"Žluťoučký kůň; úpěl"_s);
    saved.choose(u"cmbSirka"_s, u"15"_s);
    saved.choose(u"cmbVyska"_s, u"4"_s);
    saved.selectFieldType(3);
    gui::clickCell(saved.plac(), 0, 14);
    saved.selectFieldType(1);
    saved.choose(u"cmbUnits"_s, u"Hovado"_s);
    saved.typeInto(u"txtUnitCount"_s, u"12"_s);
    gui::clickCell(saved.plac(), 3, 14);
    gui::clickCell(saved.plac(), 2, 7);
    gui::doubleClickCell(saved.plac(), 2, 7);
    QCOMPARE(saveAndReadTheMessage(saved), QString());

    const QString file = saved.folder.filePath(u"Velká louka.xml"_s);
    const QByteArray written = contentOf(file);

    FormWindow w;
    QVERIFY(w.exposed());
    const std::unique_ptr<QMimeData> data = filesDragged({QUrl::fromLocalFile(file)});
    QCOMPARE(dropOn(*w.plac().viewport(), *data), Qt::CopyAction);
    QTRY_COMPARE(w.plac().Cols(), 15);
    const MapGrid &grid = w.plac();
    QCOMPARE(grid.Rows(), 4);
    // Every field white and empty but two; the one painted and cleared again too.
    QStringList texts(60);
    QList<QColor> colours(60, QColor(Qt::white));
    texts[14] = u"3;;"_s;
    colours[14] = QColor(60, 60, 60);
    texts[59] = u"1;Hovado;12"_s;
    colours[59] = QColor(160, 110, 0);
    for (int i = 0; i < 60; ++i) {
        QCOMPARE(grid.TextMatrix(i / 15, i % 15), texts[i]);
        QCOMPARE(gui::cellColour(grid, i / 15, i % 15), colours[i]);
        QCOMPARE(grid.cellRect(i / 15, i % 15).width(), grid.cellRect(0, 0).width());
    }
    QCOMPARE(grid.cellRect(0, 14).left() - grid.cellRect(0, 13).left(), 17); // 250 twips
    QCOMPARE(w.field(u"txtName"_s).text(), u"Velká louka"_s);
    QCOMPARE(w.field(u"txtAutor"_s).text(), u"Eva & Petr <3"_s);
    QCOMPARE(w.field(u"txtPopis"_s).text(), u"Žluťoučký kůň; úpěl"_s);
    QCOMPARE(w.list(u"cmbSirka"_s).currentText(), u"15"_s);
    QCOMPARE(w.list(u"cmbVyska"_s).currentText(), u"4"_s);
    QCOMPARE(w.status(), u"0×0  "_s);
    // Saved again where it came from, as it was.
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(contentOf(file), written);
    QCOMPARE(filesIn(w.folder.path()), QStringList());
}

void TestOpenCommand::brokenFileChangesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("message"); // %1: the file, in the platform's notation

    QTest::newRow("a width of 16, through the dialog")
        << u"button"_s << QByteArray("<width>3</width>") << QByteArray("<width>16</width>")
        << u"Svět nebyl otevřen ze souboru\n„%1“,\nřádek 4: šířka „16“ není žádné z čísel 3 až "
           u"15."_s;
    QTest::newRow("a unit with a separator, dropped")
        << u"drop"_s << QByteArray("<u>Kom\xE1r</u>") << QByteArray("<u>Be;ru</u>")
        << u"Svět nebyl otevřen ze souboru\n„%1“,\nřádek 18: jednotka „Be;ru“ obsahuje "
           u"středník, který text políčka rozděluje."_s;
    // The records from "Beruška" to "Šváb", as an editor saves them in UTF-8.
    const QByteArray example = exampleWorldFile();
    const qsizetype beruska = example.indexOf("Beru");
    const QByteArray units = example.sliced(beruska, example.indexOf("b</u><c>2") - beruska);
    QTest::newRow("the unit names saved in UTF-8, dropped")
        << u"drop"_s << units
        << QByteArray(units)
               .replace("\x9A", u"š"_s.toUtf8())
               .replace("\xE1", u"á"_s.toUtf8())
               .replace("\x8A", u"Š"_s.toUtf8())
        << u"Svět nebyl otevřen ze souboru\n„%1“,\nřádek 13: soubor udává kódování "
           u"Windows-1250, ale zdá se, že je v kódování UTF-8 (první znak zapsaný v UTF-8 je "
           u"na tomto řádku). Uložte jej znovu v kódování Windows-1250."_s;
    QTest::newRow("a misspelt end tag, through Ctrl+O")
        << u"Ctrl+O"_s << QByteArray("</name>") << QByteArray("</nam>")
        << u"Svět nebyl otevřen ze souboru\n„%1“,\nřádek 3, sloupec 11: prvek <name> končí "
           u"značkou </nam>, ale má končit značkou </name>."_s;
}

void TestOpenCommand::brokenFileChangesNothing()
{
    QFETCH(QString, way);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, message);
    FormWindow w;
    QVERIFY(w.exposed());
    prepareAnotherWorld(w);
    const QString broken = brokenCopy(w, from, to);
    QVERIFY(!broken.isEmpty());
    const WindowState before(w);
    openThrough(w, way, u"txtPopis"_s, broken);
    QCOMPARE(readTheMessage(w), message.arg(QDir::toNativeSeparators(broken)));
    QVERIFY(WindowState(w) == before);
    // Nothing was written: the program's folder holds the one world saved before.
    QCOMPARE(filesIn(w.folder.path()), QStringList({u"Jarní louka.xml"_s}));
}

void TestOpenCommand::dialogOffersWorldsFromTheProgramFolder()
{
    const bool czech = qtCzechTranslationsInstalled();
    if (czech)
        installCzechTranslations(*qApp);
    FormWindow w;
    QVERIFY(w.exposed());
    gui::click(w.find<QPushButton>(u"cmdOpen"_s));
    QFileDialog *dialog = waitForFileDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->parentWidget(), &w.form);
    QCOMPARE(QDir(dialog->directory()), w.folder);
    auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
    QVERIFY(types);
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemText(i);
    QCOMPARE(offered, QStringList({u"Světy (*.xml)"_s, u"Všechny soubory (*)"_s}));
    QCOMPARE(types->currentText(), u"Světy (*.xml)"_s);
    if (czech) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>(u"buttonBox"_s);
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), u"&Otevřít"_s);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"Zrušit"_s);
    }
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
}

void TestOpenCommand::cancelledDialogChangesNothing()
{
    FormWindow w;
    QVERIFY(w.exposed());
    prepareAnotherWorld(w);
    const WindowState before(w);
    gui::click(w.find<QPushButton>(u"cmdOpen"_s));
    QPointer<QFileDialog> dialog = waitForFileDialog();
    QVERIFY(dialog);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return !dialog; }));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(WindowState(w) == before);
}

void TestOpenCommand::otherDropsAreRefused_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("text"); // dragged besides, or alone
    QTest::addColumn<bool>("copyOffered");

    const QString file = exampleWorldPath();
    const QString folder = QFileInfo(file).absolutePath();
    QTest::newRow("text") << QStringList() << u"/tmp/svet.xml"_s << true;
    QTest::newRow("two files") << QStringList{QUrl::fromLocalFile(file).toString(),
                                              QUrl::fromLocalFile(file).toString()}
                               << QString() << true;
    QTest::newRow("a file on the web")
        << QStringList{u"https://orvanta.example/svety/louka.xml"_s} << QString() << true;
    QTest::newRow("a file on another machine")
        << QStringList{u"sftp://server/home/eva/louka.xml"_s} << QString() << true;
    QTest::newRow("a folder") << QStringList{QUrl::fromLocalFile(folder).toString()} << QString()
                              << true;
    QTest::newRow("a file that may only be moved")
        << QStringList{QUrl::fromLocalFile(file).toString()} << QString() << false;
}

void TestOpenCommand::otherDropsAreRefused()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, text);
    QFETCH(bool, copyOffered);
    FormWindow w;
    QVERIFY(w.exposed());
    prepareAnotherWorld(w);
    const WindowState before(w);
    QList<QUrl> dragged;
    for (const QString &url : urls)
        dragged << QUrl(url);
    const std::unique_ptr<QMimeData> data = filesDragged(dragged);
    if (!text.isEmpty())
        data->setText(text);
    const Qt::DropActions offered = copyOffered ? Qt::CopyAction | Qt::MoveAction : Qt::MoveAction;
    for (const QString &control : {u"plac"_s, u"Image1"_s, u"lblStatus"_s})
        QCOMPARE(dropOn(dropTarget(w, control), *data, offered), Qt::IgnoreAction);
    QTest::qWait(50); // an open would be on its way by now
    QVERIFY(!w.form.findChild<QMessageBox *>());
    QVERIFY(WindowState(w) == before);
}

void TestOpenCommand::changedWorldIsAskedAbout_data()
{
    QTest::addColumn<Edit>("change");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("opened");
    const Edit paint = [](FormWindow &w) {
        gui::clickCell(w.plac(), 3, 3);
    };
    const Edit type = [](FormWindow &w) {
        w.typeInto(u"txtAutor"_s, u"Petr"_s);
    };

    QTest::newRow("Zrušit keeps the world") << paint << QMessageBox::Cancel << false;
    QTest::newRow("Neukládat opens without saving") << paint << QMessageBox::Discard << true;
    QTest::newRow("Uložit saves, then opens") << paint << QMessageBox::Save << true;
    QTest::newRow("a typed change, Neukládat") << type << QMessageBox::Discard << true;
}

// The question on a changed world comes before the file is read, and its answer decides.
void TestOpenCommand::changedWorldIsAskedAbout()
{
    QFETCH(Edit, change);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, opened);
    FormWindow w;
    QVERIFY(w.exposed());
    prepareAnotherWorld(w);
    const QByteArray savedBefore = contentOf(w.folder.filePath(u"Jarní louka.xml"_s));
    change(w);
    const WindowState changed(w);
    QStringList asked;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle()->isExposed())
            return;
        asked << box->text();
        gui::click(*box->button(answer));
    });
    person.start(10);
    const std::unique_ptr<QMimeData> data = filesDragged({QUrl::fromLocalFile(exampleWorldPath())});
    QCOMPARE(dropOn(*w.plac().viewport(), *data), Qt::CopyAction);
    QTRY_COMPARE(asked, QStringList{u"Uložit změny ve světě „Jarní louka“?"_s});
    if (opened) {
        QTRY_COMPARE(w.plac().Cols(), 3);
        expectExampleWorld(w);
        // The world on show is now the one opened, unchanged: opening again asks nothing.
        QCOMPARE(dropOn(*w.plac().viewport(), *data), Qt::CopyAction);
        QTest::qWait(50);
        QCOMPARE(asked.size(), 1);
    } else {
        QTest::qWait(50);
        QVERIFY(WindowState(w) == changed);
    }
    person.stop();
    QCOMPARE(filesIn(w.folder.path()), QStringList{u"Jarní louka.xml"_s});
    const QByteArray savedAfter = contentOf(w.folder.filePath(u"Jarní louka.xml"_s));
    QCOMPARE(savedAfter != savedBefore, answer == QMessageBox::Save);
    QVERIFY(savedAfter.contains("<fld><id>39</id><t>2</t><u>Kom\xE1r</u><c>7</c></fld>") ==
            (answer == QMessageBox::Save));
}

using Writer = std::function<void(const QString &file, const QString &sandbox)>;

void TestOpenCommand::fileWrittenByAnotherProgramIsAskedAbout_data()
{
    QTest::addColumn<Writer>("other");
    QTest::addColumn<bool>("replace");
    const Writer textEditor = [](const QString &file, const QString &) {
        QVERIFY(writeFile(file, exampleWith("<c>5</c>", "<c>15</c>")));
    };
    // A second editor with the same world open saves first.
    const Writer secondEditor = [](const QString &file, const QString &sandbox) {
        FormWindow other;
        QVERIFY(other.exposed());
        QCOMPARE(dropOn(*other.plac().viewport(), *filesDragged({QUrl::fromLocalFile(file)})),
                 Qt::CopyAction);
        QTRY_COMPARE(other.plac().Cols(), 3);
        gui::clickCell(other.plac(), 2, 2);
        QCOMPARE(saveAndReadTheMessage(other), QString());
        QCOMPARE(filesIn(sandbox), QStringList({u"svet.xml"_s}));
    };
    QTest::newRow("a text editor, Zrušit") << textEditor << false;
    QTest::newRow("a text editor, Nahradit") << textEditor << true;
    QTest::newRow("a second editor, Zrušit") << secondEditor << false;
}

// Opens a copy of the example world at file, in a folder of its own made for it, by a
// drop, and paints the field in row 2, column 0.
void openPaintedCopy(FormWindow &w, const QString &file)
{
    QVERIFY(QDir().mkdir(QFileInfo(file).path()));
    QVERIFY(QFile::copy(exampleWorldPath(), file));
    QCOMPARE(dropOn(*w.plac().viewport(), *filesDragged({QUrl::fromLocalFile(file)})),
             Qt::CopyAction);
    QTRY_COMPARE(w.plac().Cols(), 3);
    gui::clickCell(w.plac(), 2, 0);
}

// A file written by another program since this window read it is replaced only on the
// user's word, which the question asks for, saying why.
void TestOpenCommand::fileWrittenByAnotherProgramIsAskedAbout()
{
    QFETCH(Writer, other);
    QFETCH(bool, replace);
    FormWindow w;
    QVERIFY(w.exposed());
    const QString worlds = w.sandbox.filePath(u"světy"_s);
    const QString file = worlds + u"/svet.xml"_s;
    openPaintedCopy(w, file);
    other(file, worlds);
    const QByteArray written = contentOf(file);

    ReplaceAnswers person(replace);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(person.asked,
             QStringList{u"Soubor „%1“ mezitím změnil jiný program. Nahradit ho?"_s.arg(
                 QDir::toNativeSeparators(file))});
    QCOMPARE(contentOf(file) == written, !replace);
    QCOMPARE(w.form.windowHandle()->title(),
             replace ? u"svet.xml – Orvanta"_s : u"svet.xml* – Orvanta"_s);
    if (replace) {
        QVERIFY(contentOf(file).contains("<fld><id>6</id><t>0</t>"));
        // Once replaced, the file is this window's again: the next save asks nothing.
        gui::clickCell(w.plac(), 2, 1);
        QCOMPARE(saveAndReadTheMessage(w), QString());
        QCOMPARE(person.asked.size(), 1);
    }
}

// The folder a world came from, gone when it is saved: the save says why, writes nothing
// elsewhere, and the world stays on show, unsaved, to be saved once the folder is back.
void TestOpenCommand::worldsFolderChangedSinceTheOpen_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("name");   // typed into the name box after the open
    QTest::addColumn<QString>("reason"); // the message's last line
    QTest::newRow("removed") << u"removed"_s << u"svet"_s
                             << u"soubor nelze vytvořit: takový soubor nebo složka neexistuje."_s;
    QTest::newRow("made read-only, the world renamed")
        << u"read-only"_s << u"louka"_s << u"soubor nelze vytvořit: k tomu nemáte oprávnění."_s;
}

// The world stays, unsaved, until the folder is as it was.
void TestOpenCommand::worldsFolderChangedSinceTheOpen()
{
    QFETCH(QString, change);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    FormWindow w;
    QVERIFY(w.exposed());
    const QString worlds = w.sandbox.filePath(u"světy"_s);
    openPaintedCopy(w, worlds + u"/svet.xml"_s);
    w.typeInto(u"txtName"_s, name);
    const QString file = worlds + u"/%1.xml"_s.arg(name);
    const WindowState before(w);
    QString message;
    if (change == u"removed"_s) {
        QVERIFY(QDir(worlds).removeRecursively());
        message = saveAndReadTheMessage(w);
    } else {
#ifdef Q_OS_LINUX
        QVERIFY(makeFolderReadOnly(worlds));
        const PermissionBitsKept asAnyUser;
        QVERIFY(asAnyUser.holds());
        message = saveAndReadTheMessage(w);
#else
        QSKIP("read-only folders as made here are Linux's");
#endif
    }

    QCOMPARE(message, u"Svět nebyl uložen do souboru\n„%1“:\n%2"_s.arg(
                          QDir::toNativeSeparators(file), reason));
    QVERIFY(WindowState(w) == before);
    QCOMPARE(w.form.windowHandle()->title(), u"%1.xml* – Orvanta"_s.arg(name));
    QCOMPARE(filesIn(worlds), change == u"removed"_s ? QStringList() : QStringList{u"svet.xml"_s});
    QCOMPARE(filesIn(w.sandbox.path()), QStringList());
    QCOMPARE(filesIn(w.folder.path()), QStringList());
    if (change == u"removed"_s)
        QVERIFY(QDir().mkdir(worlds));
    else
        QVERIFY(
            QFile::setPermissions(worlds, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QVERIFY(contentOf(file).contains("<fld><id>6</id><t>0</t>"));
    QCOMPARE(w.form.windowHandle()->title(), u"%1.xml – Orvanta"_s.arg(name));
}

// A folder that takes no new file still lets its files be written: the world goes into
// the same file, in place.
void TestOpenCommand::readOnlyFolderSinceTheOpenIsWrittenInPlace()
{
#ifdef Q_OS_LINUX
    FormWindow w;
    QVERIFY(w.exposed());
    const QString worlds = w.sandbox.filePath(u"světy"_s);
    const QString file = worlds + u"/svet.xml"_s;
    openPaintedCopy(w, file);
    struct stat opened;
    QVERIFY(stat(QFile::encodeName(file).constData(), &opened) == 0);
    QVERIFY(makeFolderReadOnly(worlds));
    {
        const PermissionBitsKept asAnyUser;
        QVERIFY(asAnyUser.holds());
        QCOMPARE(saveAndReadTheMessage(w), QString());
    }
    QVERIFY(QFile::setPermissions(worlds, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    struct stat saved;
    QVERIFY(stat(QFile::encodeName(file).constData(), &saved) == 0);
    QCOMPARE(saved.st_ino, opened.st_ino);
    QVERIFY(contentOf(file).contains("<fld><id>6</id><t>0</t>"));
    QCOMPARE(filesIn(worlds), QStringList{u"svet.xml"_s});
    QCOMPARE(w.form.windowHandle()->title(), u"svet.xml – Orvanta"_s);
#else
    QSKIP("read-only folders as made here are Linux's");
#endif
}

QTEST_MAIN(TestOpenCommand)
#include "test_open_command.moc"
