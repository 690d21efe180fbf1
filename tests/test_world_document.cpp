/*
 * Exercises WorldDocument without a window, through its edits, its undo stack and the signals it
 * sends. The tests paint, clear, stroke, resize or type, then compare the world, the names of the
 * steps and the fields reported while undoing and redoing. Several save first by way of
 * markSaved(), since being modified is judged against the saved state and not by whether steps
 * exist. The last tests cover the limit of the history and the file stamps that decide which file
 * a save may replace.
 */
#include "world_document.h"
#include "world_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// Lets these types travel in a QVariant, which both the data columns and the recorded signal
// arguments use.
Q_DECLARE_METATYPE(FieldAt)
Q_DECLARE_METATYPE(MapSize)
Q_DECLARE_METATYPE(WorldSetting)

// The world being edited, driven without any window: its edits, its history, an open, a
// save's snapshot and whether it has changed.
class TestWorldDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAsTheEditorStarts();
    void paintAndClearAreStepsWithTheirTexts();
    void doubleClickIsOneStep_data();
    void doubleClickIsOneStep();
    void strokeIsOneStep();
    void strokeThatPaintsNothingIsNoStep();
    void resizeDropsAndGivesBackFields_data();
    void resizeDropsAndGivesBackFields();
    void openReplacesTheWorldAndItsHistory();
    void typedSettingIsAChangeButNoStep();
    void listsOwnTextIsSavedButNotGivenBack();
    void changedFollowsTheHistoryAndTheSave();
    void changedIsWhatASaveWouldWrite_data();
    void changedIsWhatASaveWouldWrite();
    void historyKeepsAThousandSteps();
    void replacesUnaskedOnlyItsOwnFileAsItWas();
};

namespace {

// Row first, then column. The casts narrow to 8 bits, so the arguments must lie between 0 and 255.
constexpr FieldAt at(int row, int col)
{
    return {.row = std::uint8_t(row), .col = std::uint8_t(col)};
}

QString cellOf(const WorldDocument &document, FieldAt field)
{
    return document.world().cell(field.row, field.col);
}

// For tests that care only about the modified state: the path is fixed, the stamp is empty and the
// world is taken as saved as it stands.
void markSaved(WorldDocument &document)
{
    document.markSaved(u"/tmp/svet.xml"_s, {});
}

// The first argument of each recorded signal, in the order of sending, so that a test can check
// the order in which fields were shown.
QList<FieldAt> fieldsIn(const QSignalSpy &spy)
{
    QList<FieldAt> fields;
    for (const QList<QVariant> &signal : spy)
        fields << signal[0].value<FieldAt>();
    return fields;
}

} // namespace

// The signals' own types, which a spy records.
void TestWorldDocument::initTestCase()
{
    qRegisterMetaType<FieldAt>();
    qRegisterMetaType<WorldSetting>();
}

void TestWorldDocument::startsAsTheEditorStarts()
{
    const WorldDocument document(u"/home/eva/hry"_s);
    QCOMPARE(document.world(), startWorld(10, 10));
    QCOMPARE(document.folder(), u"/home/eva/hry"_s);
    QVERIFY(!document.isModified());
}

void TestWorldDocument::paintAndClearAreStepsWithTheirTexts()
{
    WorldDocument document(u"/tmp"_s);
    QSignalSpy changed(&document, &WorldDocument::fieldChanged);
    // fieldChanged is checked for the edits themselves, fieldShown for undo and redo, which point
    // out the field they touched.
    QSignalSpy shown(&document, &WorldDocument::fieldShown);
    document.paintField(at(2, 5), u"2;Beruška;3"_s);
    // The field was empty already, yet clearing it is a step of its own. It does not merge with
    // the paint before it, which was on another field.
    document.clearField(at(7, 1));
    QCOMPARE(cellOf(document, at(2, 5)), u"2;Beruška;3"_s);
    QCOMPARE(fieldsIn(changed), QList({at(2, 5), at(7, 1)}));
    QUndoStack &history = document.history();
    QCOMPARE(history.count(), 2);
    QCOMPARE(history.text(0), u"Malování"_s);
    QCOMPARE(history.text(1), u"Vymazání"_s);

    history.undo();
    history.undo();
    QCOMPARE(document.world(), startWorld(10, 10));
    // Undo runs backwards, so the cleared field is shown before the painted one.
    QCOMPARE(fieldsIn(shown), QList({at(7, 1), at(2, 5)}));
    history.redo();
    QCOMPARE(cellOf(document, at(2, 5)), u"2;Beruška;3"_s);
    QCOMPARE(fieldsIn(shown).last(), at(2, 5));
}

void TestWorldDocument::doubleClickIsOneStep_data()
{
    QTest::addColumn<FieldAt>("cleared");
    QTest::addColumn<QStringList>("steps");
    // Clearing the field just painted takes the paint's place in the history, so one step is left,
    // named after the clearing. With another field both steps stay.
    QTest::newRow("the painted field") << at(3, 3) << QStringList{u"Vymazání"_s};
    QTest::newRow("another field") << at(3, 4) << QStringList{u"Malování"_s, u"Vymazání"_s};
}

// A double-click's first click paints what the double-click then clears.
void TestWorldDocument::doubleClickIsOneStep()
{
    QFETCH(FieldAt, cleared);
    QFETCH(QStringList, steps);
    WorldDocument document(u"/tmp"_s);
    document.paintField(at(3, 3), u"1;;"_s);
    document.clearField(cleared);
    QStringList texts;
    for (int i = 0; i < document.history().count(); ++i)
        texts << document.history().text(i);
    QCOMPARE(texts, steps);
    document.history().undo();
    // With one step, undo goes back to before the paint and the field is empty. With two, it takes
    // back only the clearing of the other field, and the paint stays.
    QCOMPARE(cellOf(document, at(3, 3)), steps.size() == 1 ? QString() : u"1;;"_s);
}

void TestWorldDocument::strokeIsOneStep()
{
    WorldDocument document(u"/tmp"_s);
    QSignalSpy shown(&document, &WorldDocument::fieldShown);
    const QList<FieldAt> path{at(0, 0), at(0, 1), at(1, 1)};
    // Two strokes over the same path, writing "0;;" and then "1;;", show that a stroke joins its
    // own paints but not those of the stroke before it.
    for (int stroke = 0; stroke < 2; ++stroke) {
        document.beginStroke();
        for (FieldAt field : path)
            document.paintField(field, u"%1;;"_s.arg(stroke));
        document.endStroke();
    }
    QCOMPARE(document.history().count(), 2);
    QCOMPARE(document.history().text(1), u"Tah"_s);

    document.history().undo();
    for (FieldAt field : path)
        QCOMPARE(cellOf(document, field), u"0;;"_s);
    // A stroke is undone from its last field to its first, so the first is shown last. Redo runs
    // forwards and ends on (1, 1).
    QCOMPARE(fieldsIn(shown).last(), at(0, 0));
    document.history().undo();
    QCOMPARE(document.world(), startWorld(10, 10));
    document.history().redo();
    QCOMPARE(fieldsIn(shown).last(), at(1, 1));
    // One redo after two undos brings back the first stroke only, hence "0;;".
    for (FieldAt field : path)
        QCOMPARE(cellOf(document, field), u"0;;"_s);
}

void TestWorldDocument::strokeThatPaintsNothingIsNoStep()
{
    WorldDocument document(u"/tmp"_s);
    // A press and release without a paint must leave neither an empty step to undo nor a question
    // about saving.
    document.beginStroke();
    document.endStroke();
    QCOMPARE(document.history().count(), 0);
    QVERIFY(!document.isModified());
}

void TestWorldDocument::resizeDropsAndGivesBackFields_data()
{
    QTest::addColumn<MapSize>("size");
    QTest::addColumn<QString>("step");
    // The current field is moved to the nearest one left: at width 4 the last column is 3, so (9,
    // 9) becomes (9, 3).
    QTest::addColumn<FieldAt>("currentAfter"); // from 9, 9
    QTest::newRow("narrower") << MapSize{.cols = 4,
                                         .rows = 10,
                                         .widthText = u"4"_s,
                                         .heightText = u"10"_s}
                              << u"Změna šířky"_s << at(9, 3);
    QTest::newRow("lower") << MapSize{.cols = 10,
                                      .rows = 3,
                                      .widthText = u"10"_s,
                                      .heightText = u"3"_s}
                           << u"Změna výšky"_s << at(2, 9);
}

void TestWorldDocument::resizeDropsAndGivesBackFields()
{
    QFETCH(MapSize, size);
    QFETCH(QString, step);
    QFETCH(FieldAt, currentAfter);
    WorldDocument document(u"/tmp"_s);
    // This corner is dropped by both resizes, while (1, 1) below survives both, so each row checks
    // a lost field and a kept one.
    document.paintField(at(9, 9), u"3;;"_s);
    document.paintField(at(1, 1), u"0;Moucha;2"_s);
    const WorldSnapshot before = document.world();
    QSignalSpy resized(&document, &WorldDocument::sizeChanged);
    QSignalSpy shown(&document, &WorldDocument::fieldShown);

    document.resizeMap(size, at(9, 9));
    QCOMPARE(document.size(), size);
    QCOMPARE(document.world().cells.size(), size.cols * size.rows);
    QCOMPARE(cellOf(document, at(1, 1)), u"0;Moucha;2"_s);
    // Index 2, because the two paints on different fields are steps 0 and 1.
    QCOMPARE(document.history().text(2), step);
    QCOMPARE(resized.count(), 1);

    document.history().undo();
    QCOMPARE(document.world(), before);
    // The list holds only the undo's signal, so the resize itself showed no field. Undo returns to
    // the field that was current when resizeMap() was called.
    QCOMPARE(fieldsIn(shown), QList({at(9, 9)}));
    document.history().redo();
    QCOMPARE(document.size(), size);
    QCOMPARE(fieldsIn(shown).last(), currentAfter);
    // Grown again, the map has empty fields where the shrink dropped them.
    document.resizeMap({.cols = 10, .rows = 10, .widthText = u"10"_s, .heightText = u"10"_s},
                       currentAfter);
    // The dropped text lives in the undo step, not in the map: growing again by a new resize does
    // not bring it back, while undo did.
    QCOMPARE(cellOf(document, at(9, 9)), QString());
}

void TestWorldDocument::openReplacesTheWorldAndItsHistory()
{
    WorldDocument document(u"/tmp"_s);
    // Gives the open something to discard: a step in the history and a modified state. The spies
    // start after it, so they record the open alone.
    document.paintField(at(0, 0), u"1;;"_s);
    QSignalSpy replaced(&document, &WorldDocument::worldReplaced);
    QSignalSpy modified(&document, &WorldDocument::modifiedChanged);
    // Rows first: this world has 4 rows and 6 columns, as the size compared below confirms.
    WorldSnapshot opened = startWorld(4, 6);
    opened.settings[std::size_t(WorldSetting::Name)] = u"Jarní louka"_s;
    opened.cells[7] = u"2;Beruška;3"_s;

    const QTemporaryDir root; // a path that is absolute on every system
    document.open(opened, root.filePath(u"svety/louka.xml"_s), {});
    QCOMPARE(document.world(), opened);
    // The folder is taken from the path of the opened file, not from the one given at
    // construction.
    QCOMPARE(document.folder(), root.filePath(u"svety"_s));
    QCOMPARE(document.size(),
             (MapSize{.cols = 6, .rows = 4, .widthText = u"6"_s, .heightText = u"4"_s}));
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(document.history().count(), 0);
    QVERIFY(!document.isModified());
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified[0][0].toBool(), false);
}

void TestWorldDocument::typedSettingIsAChangeButNoStep()
{
    WorldDocument document(u"/tmp"_s);
    QSignalSpy setting(&document, &WorldDocument::settingChanged);
    document.setSetting(WorldSetting::Author, u"Eva"_s);
    // The same text again changes nothing and sends no second signal.
    document.setSetting(WorldSetting::Author, u"Eva"_s);
    QCOMPARE(document.world().setting(WorldSetting::Author), u"Eva"_s);
    QCOMPARE(setting.count(), 1);
    QCOMPARE(setting[0][0].value<WorldSetting>(), WorldSetting::Author);
    QCOMPARE(document.history().count(), 0);
    QVERIFY(document.isModified());
    markSaved(document);
    QVERIFY(!document.isModified());
    // Typing away from the saved text and back ends as unmodified, since the comparison is with
    // what was saved and not with a count of edits.
    document.setSetting(WorldSetting::Author, u"Eva Nová"_s);
    document.setSetting(WorldSetting::Author, u"Eva"_s);
    QVERIFY(!document.isModified());
}

// A size list changes its own text as it steps from the item it shows: the world follows
// it, as a save must write what the list shows, but a resize's undo gives back what
// typing left.
void TestWorldDocument::listsOwnTextIsSavedButNotGivenBack()
{
    WorldDocument document(u"/tmp"_s);
    // Half-typed text: the setting reads "1" while the map keeps its 10 columns, as only
    // resizeMap() changes the size.
    document.setSetting(WorldSetting::Width, u"1"_s);
    markSaved(document);
    document.followListText(WorldSetting::Width, u"10"_s);
    QCOMPARE(document.world().setting(WorldSetting::Width), u"10"_s);
    QVERIFY(document.isModified());
    document.followListText(WorldSetting::Width, u"11"_s);
    // The list has moved the text to "10" and then "11" by now. The step must still remember "1",
    // the last text set by typing, and not the "10" or "11" that followListText() put there.
    document.resizeMap({.cols = 11, .rows = 10, .widthText = u"11"_s, .heightText = u"10"_s},
                       at(0, 0));
    document.history().undo();
    QCOMPARE(document.world().setting(WorldSetting::Width), u"1"_s);
    QCOMPARE(document.world().cols, 10);
}

// The question before closing asks exactly while the document says it changed.
void TestWorldDocument::changedFollowsTheHistoryAndTheSave()
{
    WorldDocument document(u"/tmp"_s);
    // The signal is expected only when the state flips. In order: paint true, undo false, redo
    // true, save false, undo past the save true, redo back to it false.
    QSignalSpy modified(&document, &WorldDocument::modifiedChanged);
    document.paintField(at(0, 0), u"1;;"_s);
    document.history().undo();
    QVERIFY(!document.isModified());
    document.history().redo();
    markSaved(document);
    QVERIFY(!document.isModified());
    document.history().undo();
    QVERIFY(document.isModified());
    document.history().redo();
    QVERIFY(!document.isModified());
    QList<bool> told;
    for (const QList<QVariant> &signal : modified)
        told << signal[0].toBool();
    QCOMPARE(told, QList({true, false, true, false, true, false}));
}

using Edit = std::function<void(WorldDocument &)>;

void TestWorldDocument::changedIsWhatASaveWouldWrite_data()
{
    // Edits are stored as functions, so that one test body can run any pair of them around a save.
    QTest::addColumn<Edit>("before"); // then saved
    QTest::addColumn<Edit>("after");
    QTest::addColumn<bool>("changed");
    const auto paint = [](int row, int col, const QString &text) {
        // The capture must be by value: the edit runs later, in the test, when the arguments of
        // this call are gone.
        return Edit([=](WorldDocument &d) { d.paintField(at(row, col), text); });
    };
    const auto author = [](const QString &text) {
        return Edit([=](WorldDocument &d) { d.setSetting(WorldSetting::Author, text); });
    };
    const auto resize = [](int cols, int rows) {
        return Edit([=](WorldDocument &d) {
            d.resizeMap({.cols = cols,
                         .rows = rows,
                         .widthText = QString::number(cols),
                         .heightText = QString::number(rows)},
                        at(0, 0));
        });
    };
    const auto both = [](const Edit &first, const Edit &second) {
        return Edit([=](WorldDocument &d) {
            first(d);
            second(d);
        });
    };
    const Edit nothing = [](WorldDocument &) {
    };

    QTest::newRow("field painted") << nothing << paint(2, 3, u"1;;"_s) << true;
    QTest::newRow("field painted as it was")
        << paint(2, 3, u"1;Beruška;3"_s) << paint(2, 3, u"1;Beruška;3"_s) << false;
    // The cell texts differ, but the file writes both the same way, so comparing the texts alone
    // would ask to save for nothing.
    QTest::newRow("a text the file writes alike")
        << paint(2, 3, u"0;;"_s) << paint(2, 3, u"0"_s) << false;
    // The clearing is an edit, yet the field was empty and a save would write the same bytes.
    QTest::newRow("cleared field cleared")
        << nothing << Edit([](WorldDocument &d) { d.clearField(at(4, 4)); }) << false;
    QTest::newRow("setting typed") << nothing << author(u"Eva"_s) << true;
    QTest::newRow("typed and deleted") << nothing << both(author(u"Eva"_s), author({})) << false;
    // The first text has é as one character, the second as e with a combining accent. The file
    // writes the composed form for both.
    QTest::newRow("accent composed as the file writes it")
        << author(u"Josef Lada \u00E9"_s) << author(u"Josef Lada e\u0301"_s) << false;
    QTest::newRow("grown and shrunk back")
        << nothing << both(resize(12, 10), resize(10, 10)) << false;
    // The size is back at 10 × 10, but the field at (9, 9) was saved with a text and has come back
    // empty.
    QTest::newRow("painted field dropped and grown back")
        << paint(9, 9, u"2;;"_s) << both(resize(9, 10), resize(10, 10)) << true;
    QTest::newRow("height changed") << nothing << resize(10, 7) << true;
}

// A change that leaves the file's bytes as they were leaves nothing to save.
void TestWorldDocument::changedIsWhatASaveWouldWrite()
{
    QFETCH(Edit, before);
    QFETCH(Edit, after);
    QFETCH(bool, changed);
    WorldDocument document(u"/tmp"_s);
    before(document);
    markSaved(document);
    after(document);
    QCOMPARE(document.isModified(), changed);
}

void TestWorldDocument::historyKeepsAThousandSteps()
{
    WorldDocument document(u"/tmp"_s);
    // Each paint hits another field than the one before, and every hundredth returns to the same
    // one. Field (0, 0) is painted at i = 0, 100 and so on up to 1000, each time with "0;;"
    // because 100 divides by 4. Painting the same text again still counts as a step.
    for (int i = 0; i < 1001; ++i)
        document.paintField(at(i % 10, i / 10 % 10), u"%1;;"_s.arg(i % 4));
    QCOMPARE(document.history().count(), 1000);
    while (document.history().canUndo())
        document.history().undo();
    // The 1001st step pushed out the first, so undoing all the others cannot empty this field. Had
    // that step been kept, the field would be blank.
    QCOMPARE(cellOf(document, at(0, 0)), u"0;;"_s); // the first paint is gone
}

// The file last read or written is the one a save may replace unasked, with the stamp it
// had then; a save moves the world to its file's folder.
void TestWorldDocument::replacesUnaskedOnlyItsOwnFileAsItWas()
{
    const QTemporaryDir root; // paths that are absolute on every system
    const auto place = [&](const QString &path) {
        return root.filePath(path);
    };
    WorldDocument document(place(u"orvanta"_s));
    // A new document has neither read nor written a file, so it knows none, not even one in its
    // own folder.
    QCOMPARE(document.replaceRuleFor(place(u"orvanta/svet.xml"_s)).known, std::nullopt);
    const FileStamp read{.device = 8, .file = 1200, .size = 540, .modified = 77};
    document.open(startWorld(10, 10), place(u"svety/louka.xml"_s), read);
    const ReplaceRule own = document.replaceRuleFor(place(u"svety/louka.xml"_s));
    QVERIFY(!own.anyFile);
    QCOMPARE(own.known, read);
    // Same folder but another name: the stamp belongs to the one file that was opened.
    const ReplaceRule other = document.replaceRuleFor(place(u"svety/svet.xml"_s));
    QVERIFY(!other.anyFile);
    QCOMPARE(other.known, std::nullopt);

    const FileStamp written{.device = 8, .file = 1300, .size = 612, .modified = 90};
    // Saving to a new place replaces both the folder and the remembered file, so the file opened
    // earlier is no longer known, as the last check shows.
    document.markSaved(place(u"eva/svet.xml"_s), written);
    QCOMPARE(document.folder(), place(u"eva"_s));
    QCOMPARE(document.replaceRuleFor(place(u"eva/svet.xml"_s)).known, written);
    QCOMPARE(document.replaceRuleFor(place(u"svety/louka.xml"_s)).known, std::nullopt);
}

// Starts a plain core application, which is enough here because no test opens a window.
QTEST_GUILESS_MAIN(TestWorldDocument)
#include "test_world_document.moc"
