#include "czech_translations.h"
#include "form_window.h"
#include "message_boxes.h"
#include "save_failures.h"
#include "window/save_failure_text.h"
#include "window_state.h"
#include "world_files.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

// A person's answer to a message box.
using Answer = std::function<void(QMessageBox &)>;
Q_DECLARE_METATYPE(Answer)

namespace {

Answer clickOn(QMessageBox::StandardButton button)
{
    return [button](QMessageBox &box) {
        gui::click(*box.button(button));
    };
}

void pressEscape(QMessageBox &box)
{
    QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
}

// Alt and a button's underlined letter, held together as a person does.
Answer pressAltWith(Qt::Key letter)
{
    return [letter](QMessageBox &box) {
        QTest::keyPress(box.windowHandle(), Qt::Key_Alt);
        QTest::keyClick(box.windowHandle(), letter, Qt::AltModifier);
        QTest::keyRelease(box.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    };
}

// A button as a screen reader gets it: its name and the keys that press it.
QString heardButton(QAbstractButton &button)
{
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&button);
    QAccessibleActionInterface *action = spoken->actionInterface();
    const QStringList keys =
        action ? action->keyBindingsForAction(QAccessibleActionInterface::pressAction())
               : QStringList();
    return spoken->text(QAccessible::Name) + u" ("_s + keys.join(u", "_s) + u')';
}

// Whether the box has gone, or is pressing a button: a button's Alt key presses it
// visibly first and clicks it a moment later, as a click's press and release would.
bool tookAnswer(const QMessageBox &box)
{
    const QList<QAbstractButton *> buttons = box.buttons();
    return !box.isVisible() ||
           std::any_of(buttons.begin(), buttons.end(), [](auto *b) { return b->isDown(); });
}

// What came of closing the window: whether it closed, and the text of every message
// box that showed on the way, in order.
struct Closing
{
    bool closed = false;
    QStringList shown;
};

// Closes the window as its title bar's close button does, and answers each message box
// that comes up with the next answer; a box beyond the answers, or one that its answer
// left open, is noted and escaped.
Closing closeAnswering(FormWindow &w, QList<Answer> answers = {})
{
    Closing closing;
    QPointer<QMessageBox> answered;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == answered || !box->windowHandle()->isExposed())
            return;
        answered = box;
        closing.shown << shownText(*box);
        if (answers.isEmpty()) {
            closing.shown << u"(one box too many)"_s;
            pressEscape(*box);
        } else {
            answers.takeFirst()(*box);
        }
        // An answer that the box did not take would leave the close waiting for ever.
        if (!tookAnswer(*box)) {
            closing.shown << u"(the answer left the box open)"_s;
            pressEscape(*box);
        }
    });
    person.start(10);
    closing.closed = w.form.windowHandle()->close();
    closing.closed = closing.closed && !w.form.isVisible();
    return closing;
}

QString question(const QString &worldName)
{
    return u"Uložit změny ve světě „%1“?"_s.arg(worldName);
}

void paintCell(FormWindow &w)
{
    gui::clickCell(w.plac(), 2, 5);
}

void save(FormWindow &w)
{
    QCOMPARE(saveAndReadTheMessage(w), QString());
}

Edit typeInto(const QString &control, const QString &text)
{
    return [=](FormWindow &w) {
        w.typeInto(control, text);
    };
}

Edit choose(const QString &list, const QString &item)
{
    return [=](FormWindow &w) {
        w.choose(list, item);
    };
}

} // namespace

class TestChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closingAsksOnlyAfterAChange_data();
    void closingAsksOnlyAfterAChange();
    void questionOffersToSaveNotToSaveOrGoBack();
    void answerThatCloses_data();
    void answerThatCloses();
    void goingBackKeepsWindowAndMap_data();
    void goingBackKeepsWindowAndMap();
    void failingSaveAnswerKeepsWindow();
    void titleNamesTheFileAndMarksChanges();
};

void TestChanges::initTestCase()
{
    installCzechTranslations(*qApp);
}

void TestChanges::closingAsksOnlyAfterAChange_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("asked"); // the question the close asks, if any
    const QStringList svet{question(u"svet"_s)};
    const QStringList nothing;
    // Every change of the map or of a setting asks before the window closes.
    QTest::newRow("click paints") << Edit(paintCell) << svet;
    QTest::newRow("Enter paints") << pressOnMap(0, 0, Qt::Key_Return) << svet;
    QTest::newRow("Space paints") << pressOnMap(0, 0, Qt::Key_Space) << svet;
    QTest::newRow("width chosen") << choose(u"cmbSirka"_s, u"12"_s) << svet;
    QTest::newRow("height chosen") << choose(u"cmbVyska"_s, u"5"_s) << svet;
    QTest::newRow("name typed") << typeInto(u"txtName"_s, u"Jarní louka"_s)
                                << QStringList{question(u"Jarní louka"_s)};
    QTest::newRow("name emptied") << typeInto(u"txtName"_s, QString())
                                  << QStringList{question(QString())};
    QTest::newRow("width typed") << typeInto(u"cmbSirka"_s, u"12"_s) << svet;
    QTest::newRow("height typed") << typeInto(u"cmbVyska"_s, u"7"_s) << svet;
    QTest::newRow("speed typed") << typeInto(u"txtSpeed"_s, u"5"_s) << svet;
    QTest::newRow("limit typed") << typeInto(u"txtLimit"_s, u"9"_s) << svet;
    QTest::newRow("description typed") << typeInto(u"txtPopis"_s, u"Louka"_s) << svet;
    QTest::newRow("author typed") << typeInto(u"txtAutor"_s, u"Eva"_s) << svet;
    QTest::newRow("minimum typed") << typeInto(u"txtMin"_s, u"10"_s) << svet;
    QTest::newRow("maximum typed") << typeInto(u"txtMax"_s, u"90"_s) << svet;
    QTest::newRow("author pasted")
        << Edit([](FormWindow &w) { w.pasteInto(u"txtAutor"_s, u"Petr"_s); }) << svet;

    // What leaves the file's bytes as they were lets the window close at once: the unit
    // inputs are the brush, which no file holds.
    QTest::newRow("untouched") << Edit([](FormWindow &) {}) << nothing;
    QTest::newRow("unit chosen") << choose(u"cmbUnits"_s, u"Beruška"_s) << nothing;
    QTest::newRow("unit typed") << typeInto(u"cmbUnits"_s, u"Moucha"_s) << nothing;
    QTest::newRow("count typed") << typeInto(u"txtUnitCount"_s, u"3"_s) << nothing;
    QTest::newRow("author typed and deleted") << Edit([](FormWindow &w) {
        w.typeInto(u"txtAutor"_s, u"Eva"_s);
        w.typeInto(u"txtAutor"_s, QString());
    }) << nothing;
    QTest::newRow("width chosen and chosen back") << Edit([](FormWindow &w) {
        w.choose(u"cmbSirka"_s, u"12"_s);
        w.choose(u"cmbSirka"_s, u"10"_s);
    }) << nothing;
    QTest::newRow("double-click on an empty field")
        << Edit([](FormWindow &w) { gui::doubleClickCell(w.plac(), 3, 3); }) << nothing;
    QTest::newRow("field painted again as it was") << Edit([](FormWindow &w) {
        paintCell(w);
        save(w);
        paintCell(w);
    }) << nothing;
    QTest::newRow("arrow key on the map") << pressOnMap(0, 0, Qt::Key_Down) << nothing;
    QTest::newRow("field type chosen")
        << Edit([](FormWindow &w) { w.selectFieldType(2); }) << nothing;
    QTest::newRow("tabbing through the boxes")
        << Edit([](FormWindow &w) { QVERIFY(gui::tabTo(w.box(u"txtMax"_s))); }) << nothing;

    // A save leaves nothing to save until the next change; a refused one leaves the change.
    QTest::newRow("saved") << Edit([](FormWindow &w) {
        paintCell(w);
        w.typeInto(u"txtAutor"_s, u"Eva"_s);
        save(w);
    }) << nothing;
    QTest::newRow("changed after saving") << Edit([](FormWindow &w) {
        paintCell(w);
        save(w);
        gui::doubleClickCell(w.plac(), 2, 5);
    }) << svet;
    QTest::newRow("save refused") << Edit([](FormWindow &w) {
        paintCell(w);
        w.typeInto(u"txtName"_s, u"a/b"_s);
        QVERIFY(!saveAndReadTheMessage(w).isEmpty());
    }) << QStringList{question(u"a/b"_s)};

    // The map's history tells whether the map changed since the save: the close asks
    // nothing once the steps since are undone.
    QTest::newRow("painted and undone") << Edit([](FormWindow &w) {
        paintCell(w);
        undo(w);
    }) << nothing;
    QTest::newRow("saved, painted and undone") << Edit([](FormWindow &w) {
        paintCell(w);
        save(w);
        gui::clickCell(w.plac(), 1, 1);
        w.choose(u"cmbVyska"_s, u"4"_s);
        QVERIFY(gui::tabTo(w.plac()));
        undo(w);
        undo(w);
    }) << nothing;
    QTest::newRow("undone past the save") << Edit([](FormWindow &w) {
        paintCell(w);
        save(w);
        undo(w);
    }) << svet;
    QTest::newRow("undone to the save and redone") << Edit([](FormWindow &w) {
        paintCell(w);
        save(w);
        gui::clickCell(w.plac(), 1, 1);
        undo(w);
        redo(w);
    }) << svet;
    QTest::newRow("typed, painted and undone") << Edit([](FormWindow &w) {
        w.typeInto(u"txtAutor"_s, u"Eva"_s);
        paintCell(w);
        undo(w);
    }) << svet;
}

// Closes with Cancel as the answer to a question: the window stays exactly when one
// was asked.
void TestChanges::closingAsksOnlyAfterAChange()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, asked);
    FormWindow w;
    QVERIFY(w.exposed());
    edit(w);
    const Closing closing = closeAnswering(w, {clickOn(QMessageBox::Cancel)});
    QCOMPARE(closing.shown, asked);
    QCOMPARE(closing.closed, asked.isEmpty());
    QCOMPARE(w.form.isVisible(), !asked.isEmpty());
}

// Each answer has a letter of its own that Alt presses, and Enter still saves.
void TestChanges::questionOffersToSaveNotToSaveOrGoBack()
{
    FormWindow w;
    QVERIFY(w.exposed());
    paintCell(w);
    QStringList buttons;
    const Answer readButtons = [&](QMessageBox &box) {
        for (QMessageBox::StandardButton button :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            buttons << heardButton(*box.button(button));
        buttons << box.defaultButton()->text();
        pressEscape(box);
    };
    QCOMPARE(closeAnswering(w, {readButtons}).shown, QStringList({question(u"svet"_s)}));
    QCOMPARE(buttons, QStringList({u"Uložit (Alt+U)"_s, u"Neukládat (Alt+N)"_s, u"Zrušit (Alt+Z)"_s,
                                   u"&Uložit"_s}));
}

void TestChanges::answerThatCloses_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("line"); // of svet.xml
    const QStringList saved{u"svet.xml"_s};
    const QByteArray painted("\r\n<fld><id>25</id><t>0</t><u></u><c></c></fld>\r\n");
    QTest::newRow("Uložit") << clickOn(QMessageBox::Save) << saved << painted;
    QTest::newRow("Alt+U") << pressAltWith(Qt::Key_U) << saved << painted;
    QTest::newRow("Neukládat") << clickOn(QMessageBox::Discard) << QStringList() << QByteArray();
    QTest::newRow("Alt+N") << pressAltWith(Qt::Key_N) << QStringList() << QByteArray();
}

void TestChanges::answerThatCloses()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, files);
    QFETCH(QByteArray, line);
    FormWindow w;
    QVERIFY(w.exposed());
    paintCell(w);
    const Closing closing = closeAnswering(w, {answer});
    QCOMPARE(closing.shown, QStringList({question(u"svet"_s)}));
    QVERIFY(closing.closed);
    QCOMPARE(filesIn(w.folder.path()), files);
    QVERIFY(contentOf(w.folder.filePath(u"svet.xml"_s)).contains(line));
}

void TestChanges::goingBackKeepsWindowAndMap_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Zrušit") << clickOn(QMessageBox::Cancel);
    QTest::newRow("Escape") << Answer(pressEscape);
    QTest::newRow("Alt+Z") << pressAltWith(Qt::Key_Z);
}

void TestChanges::goingBackKeepsWindowAndMap()
{
    QFETCH(Answer, answer);
    FormWindow w;
    QVERIFY(w.exposed());
    w.selectFieldType(2);
    paintCell(w);
    w.choose(u"cmbSirka"_s, u"6"_s);
    const QStringList cells = MapSeen(w.plac()).texts;
    QCOMPARE(cells.count(u"2;;"_s), 1);
    const Closing closing = closeAnswering(w, {answer});
    QCOMPARE(closing.shown, QStringList({question(u"svet"_s)}));
    QVERIFY(!closing.closed);
    QVERIFY(w.form.isVisible());
    QCOMPARE(MapSeen(w.plac()).texts, cells);
    QCOMPARE(w.list(u"cmbSirka"_s).currentText(), u"6"_s);
    QCOMPARE(filesIn(w.folder.path()), QStringList());
    // Still changed: the next close asks again.
    QCOMPARE(closeAnswering(w, {clickOn(QMessageBox::Discard)}).shown,
             QStringList({question(u"svet"_s)}));
}

void TestChanges::failingSaveAnswerKeepsWindow()
{
    FormWindow w;
    QVERIFY(w.exposed());
    paintCell(w);
    w.typeInto(u"txtName"_s, u"a/b"_s);
    const QStringList cells = MapSeen(w.plac()).texts;
    const Closing closing =
        closeAnswering(w, {clickOn(QMessageBox::Save), clickOn(QMessageBox::Ok)});
    const SaveFailure refused{.kind = SaveFailure::Kind::NameNotAFileName,
                              .file = w.folder.path() + u"/a/b.xml"_s,
                              .text = u"a/b"_s};
    QCOMPARE(closing.shown, QStringList({question(u"a/b"_s), saveFailureText(refused)}));
    QVERIFY(!closing.closed);
    QVERIFY(w.form.isVisible());
    QCOMPARE(MapSeen(w.plac()).texts, cells);
    QCOMPARE(filesIn(w.folder.path()), QStringList());
}

// The title as the window system shows it: the file that "Uložit" writes, marked while
// a save would change it.
void TestChanges::titleNamesTheFileAndMarksChanges()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const auto title = [&] {
        return w.form.windowHandle()->title();
    };
    QCOMPARE(title(), u"svet.xml – Orvanta"_s);
    gui::click(w.field(u"txtName"_s));
    gui::pressAndRelease(Qt::Key_End);
    gui::typeText(u"y"_s);
    QCOMPARE(title(), u"svety.xml* – Orvanta"_s);
    w.typeInto(u"txtName"_s, u"Mokřad [*]"_s); // Qt's own mark, shown as typed
    QCOMPARE(title(), u"Mokřad [*].xml* – Orvanta"_s);
    w.typeInto(u"txtName"_s, u"louka"_s);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(title(), u"louka.xml – Orvanta"_s);
    paintCell(w);
    QCOMPARE(title(), u"louka.xml* – Orvanta"_s);
    undo(w);
    QCOMPARE(title(), u"louka.xml – Orvanta"_s);
    redo(w);
    QCOMPARE(title(), u"louka.xml* – Orvanta"_s);
}

QTEST_MAIN(TestChanges)
#include "test_changes.moc"
