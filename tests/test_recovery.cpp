// The window's recovery copy as a person meets it: kept while the world has unsaved
// changes, byte for byte what "Uložit" writes, gone with the changes, offered at the next
// start and restored exactly, or deleted on the user's word; broken copies told once; a
// folder that takes no copy never heard of.

#include "copy_files.h"
#include "form_window.h"
#include "message_boxes.h"
#include "recovery_keeper.h"
#include "world_files.h"
#include "world_reading.h"
#include "world_text.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

using Answer = std::function<void(QMessageBox &)>;
Q_DECLARE_METATYPE(Answer)

namespace {

constexpr int copyTimeout = 60000; // a copy comes two seconds after the last change

QAbstractButton *buttonNamed(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

Answer clickOn(const QString &text)
{
    return [text](QMessageBox &box) {
        if (QAbstractButton *button = buttonNamed(box, text))
            gui::click(*button);
    };
}

void pressEnter(QMessageBox &box)
{
    QTest::keyClick(box.windowHandle(), Qt::Key_Return);
}

// A person who answers each message box that comes up with the next answer and notes
// its text, for as long as they are there.
class Person
{
public:
    explicit Person(QList<Answer> answers) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == m_answered || !box->windowHandle()->isExposed())
                return;
            m_answered = box;
            shown << shownText(*box);
            if (!m_answers.isEmpty())
                m_answers.takeFirst()(*box);
        });
        m_timer.start(10);
    }

    QStringList shown;

private:
    QList<Answer> m_answers;
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
};

// The window with its copies kept in a folder of the sandbox.
struct RecoveringWindow : FormWindow
{
    RecoveringWindow() { restored = form.offerRecovery(copies(), {}); }

    [[nodiscard]] QString copies() const { return sandbox.filePath(u"recovery"_s); }
    [[nodiscard]] RecoveryKeeper &keeper() const { return *form.findChild<RecoveryKeeper *>(); }
    // The world's file of the one copy in the folder; empty when there is none.
    [[nodiscard]] QByteArray copyOfWorld() const
    {
        const QStringList worlds = QDir(copies()).entryList({u"*.xml"_s}, QDir::Files);
        return worlds.size() == 1 ? contentOf(QDir(copies()).filePath(worlds.front()))
                                  : QByteArray();
    }

    bool restored = false;
};

void paintRock(FormWindow &w, int row, int col)
{
    w.selectFieldType(2);
    gui::clickCell(w.plac(), row, col);
}

// Paints and waits for the copy of it.
bool paintedAndCopied(RecoveringWindow &w)
{
    QSignalSpy written(&w.keeper(), &RecoveryKeeper::copyWritten);
    paintRock(w, 2, 5);
    return written.wait(copyTimeout) && written.front().front().toBool();
}

// A copy as a killed editor leaves it in the folder copies.
bool leave(const QString &copies, const RecoveryCopy &copy)
{
    return QDir().mkpath(copies) && writeCopy(copyFiles(copies, u"spadl"_s), copy);
}

// A world unlike the start-up one in every box, both lists and the map.
WorldSnapshot everyBoxFilled()
{
    WorldSnapshot world = startWorld(4, 6);
    world.settings = {u"louka"_s,      u"6"_s,    u"4"_s, u"7"_s,  u"9"_s,
                      u"Luční svět"_s, u"Jana"_s, u"5"_s, u"250"_s};
    world.cells[0] = u"0;Beruška;5"_s;
    world.cells[7] = u"1;;"_s;
    world.cells[13] = u"3;;"_s;
    world.cells[23] = u"2;Mravenec;12"_s;
    return world;
}

const char *const boxNames[] = {"txtName",  "cmbSirka", "cmbVyska", "txtSpeed", "txtLimit",
                                "txtPopis", "txtAutor", "txtMin",   "txtMax"};

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void theCopyHoldsWhatASaveWrites();
    void aSizeBeingTypedIsCopiedAsTheMapsSize();
    void theCopyEndsWithTheChanges_data();
    void theCopyEndsWithTheChanges();
    void aRestoredWorldIsAsItWasAndSavesWhereItWould_data();
    void aRestoredWorldIsAsItWasAndSavesWhereItWould();
    void aRestoredWorldsFileWrittenSinceIsAskedAbout();
    void zahoditDeletesTheCopy();
    void brokenCopiesAreNamedInOneMessage();
    void aFolderThatTakesNoCopyChangesNothingOfEditing();
};

void TestRecovery::theCopyHoldsWhatASaveWrites()
{
    RecoveringWindow w;
    QVERIFY(w.exposed());
    QVERIFY(!w.restored);
    QSignalSpy written(&w.keeper(), &RecoveryKeeper::copyWritten);
    paintRock(w, 2, 5);
    w.typeInto(u"txtName"_s, u"Řeka"_s);
    QTRY_VERIFY_WITH_TIMEOUT(w.copyOfWorld().contains("<name>\xd8\x65ka</name>"), copyTimeout);
    const QByteArray copy = w.copyOfWorld();
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(contentOf(w.folder.filePath(u"Řeka.xml"_s)), copy);
    QTRY_COMPARE(filesIn(w.copies()), QStringList());
}

// An editor killed while a size list is half typed into leaves a copy that opens, with
// the size that the map has.
void TestRecovery::aSizeBeingTypedIsCopiedAsTheMapsSize()
{
    RecoveringWindow w;
    QVERIFY(w.exposed());
    paintRock(w, 2, 5);
    w.typeInto(u"cmbSirka"_s, u"1"_s);
    w.typeInto(u"txtName"_s, u"Řeka"_s);
    QTRY_VERIFY_WITH_TIMEOUT(w.copyOfWorld().contains("<name>\xd8\x65ka</name>"), copyTimeout);
    const QByteArray copy = w.copyOfWorld();
    QVERIFY(copy.contains("\r\n<width>10</width>\r\n<height>10</height>\r\n"));
    const auto read = readWorldBytes(copy);
    QVERIFY(std::holds_alternative<WorldSnapshot>(read));
    QCOMPARE(std::get<WorldSnapshot>(read).cell(2, 5), u"2;;"_s);
}

void TestRecovery::theCopyEndsWithTheChanges_data()
{
    QTest::addColumn<Edit>("leave");
    QTest::newRow("Uložit") << Edit(
        [](FormWindow &w) { gui::click(w.find<QPushButton>(u"cmdSave"_s)); });
    QTest::newRow("undo back to the saved world") << Edit([](FormWindow &w) { undo(w); });
    QTest::newRow("Neukládat at close") << Edit([](FormWindow &w) {
        Person person({clickOn(u"&Neukládat"_s)});
        QVERIFY(w.form.windowHandle()->close());
    });
    QTest::newRow("another world opened, Neukládat") << Edit([](FormWindow &w) {
        Person person({clickOn(u"&Neukládat"_s)});
        w.form.openWorld(exampleWorldPath());
        QCOMPARE(w.box(u"txtName"_s).text(), u"svet"_s);
        QCOMPARE(w.plac().TextMatrix(0, 0), u"0;Beruška;5"_s);
    });
}

void TestRecovery::theCopyEndsWithTheChanges()
{
    QFETCH(Edit, leave);
    RecoveringWindow w;
    QVERIFY(w.exposed());
    QVERIFY(paintedAndCopied(w));
    leave(w);
    QTRY_COMPARE(filesIn(w.copies()), QStringList());
}

void TestRecovery::aRestoredWorldIsAsItWasAndSavesWhereItWould_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Enter") << Answer(pressEnter);
    QTest::newRow("Obnovit clicked") << clickOn(u"&Obnovit"_s);
}

// A world opened from another folder, changed in every box: its copy, as a killed editor
// left it, holds the file it came from as read.
void TestRecovery::aRestoredWorldIsAsItWasAndSavesWhereItWould()
{
    QFETCH(Answer, answer);
    const QTemporaryDir worlds;
    const QString file = worlds.filePath(u"louka.xml"_s);
    QVERIFY(writeFile(file, exampleWith("<name>svet</name>", "<name>louka</name>")));
    const auto read = std::get<WorldFile>(readWorldFile(file));
    const WorldSnapshot world = everyBoxFilled();
    RecoveryCopy copy{.world = world,
                      .folder = worlds.path(),
                      .file = file,
                      .stamp = read.stamp,
                      .time = QDateTime(QDate(2026, 12, 19), QTime(15, 20), Qt::LocalTime)};

    FormWindow w;
    const QString copies = w.sandbox.filePath(u"recovery"_s);
    QVERIFY(leave(copies, copy));
    Person person({answer});
    QVERIFY(w.form.offerRecovery(copies, {}));
    QCOMPARE(person.shown,
             QStringList(u"Orvanta nebyla řádně ukončena. Obnovit neuložené změny světa "
                         u"„louka“ z 19. 12. 2026 15:20?"_s));
    QVERIFY(w.exposed());
    for (std::size_t i = 0; i < std::size(boxNames); ++i)
        QCOMPARE(w.field(QString::fromLatin1(boxNames[i])).text(), world.settings[i]);
    QCOMPARE(w.plac().Rows(), 4);
    QCOMPARE(w.plac().Cols(), 6);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col)
            QCOMPARE(w.plac().TextMatrix(row, col), world.cell(row, col));
    }
    QCOMPARE(w.form.windowTitle(), u"louka.xml[*] – Orvanta"_s);
    QVERIFY(w.form.isWindowModified());
    // The history starts empty: the restored world stays.
    undo(w);
    QCOMPARE(w.plac().TextMatrix(0, 0), u"0;Beruška;5"_s);
    QVERIFY(w.form.isWindowModified());
    // The world's own file, as it was read: replaced unasked.
    ReplaceAnswers replace(false);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(replace.asked, QStringList());
    QCOMPARE(contentOf(file), *worldFileBytes(world));
    QVERIFY(!w.form.isWindowModified());
    QTRY_COMPARE(filesIn(copies), QStringList());
    QVERIFY(!QFile::exists(w.folder.filePath(u"louka.xml"_s)));
}

// The copy knows its file as it was read: another program's write since is seen.
void TestRecovery::aRestoredWorldsFileWrittenSinceIsAskedAbout()
{
    const QTemporaryDir worlds;
    const QString file = worlds.filePath(u"louka.xml"_s);
    QVERIFY(writeFile(file, exampleWith("<name>svet</name>", "<name>louka</name>")));
    const FileStamp stamp = std::get<WorldFile>(readWorldFile(file)).stamp;
    const QByteArray since = "a text editor's own\r\n";
    QVERIFY(writeFile(file, since));
    FormWindow w;
    const QString copies = w.sandbox.filePath(u"recovery"_s);
    QVERIFY(leave(copies, {.world = everyBoxFilled(),
                           .folder = worlds.path(),
                           .file = file,
                           .stamp = stamp,
                           .time = QDateTime::currentDateTimeUtc()}));
    Person person({pressEnter});
    QVERIFY(w.form.offerRecovery(copies, {}));
    QVERIFY(w.exposed());

    ReplaceAnswers keep(false);
    QCOMPARE(saveAndReadTheMessage(w), QString());
    QCOMPARE(keep.asked, QStringList(u"Soubor „%1“ mezitím změnil jiný program. Nahradit ho?"_s.arg(
                             QDir::toNativeSeparators(file))));
    QCOMPARE(contentOf(file), since);
    QVERIFY(w.form.isWindowModified());
    QCOMPARE(filesIn(copies).size(), 3);
}

void TestRecovery::zahoditDeletesTheCopy()
{
    FormWindow w;
    const QString copies = w.sandbox.filePath(u"recovery"_s);
    QVERIFY(leave(copies, {.world = everyBoxFilled(),
                           .folder = w.folder.path(),
                           .time = QDateTime::currentDateTimeUtc()}));
    Person person({clickOn(u"&Zahodit"_s)});
    QVERIFY(!w.form.offerRecovery(copies, {}));
    QCOMPARE(person.shown.size(), 1);
    QCOMPARE(filesIn(copies), QStringList());
    QCOMPARE(w.box(u"txtName"_s).text(), u"svet"_s);
    QCOMPARE(w.plac().TextMatrix(0, 0), QString());
    QVERIFY(!w.form.isWindowModified());
}

void TestRecovery::brokenCopiesAreNamedInOneMessage()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const QDir copies(w.sandbox.filePath(u"recovery"_s));
    QVERIFY(copies.mkpath(u"."_s));
    const QByteArray details =
        recoveryDetailsBytes({.folder = w.folder.path(), .time = QDateTime::currentDateTimeUtc()});
    QVERIFY(writeFile(copies.filePath(u"torn.xml"_s), exampleWorldFile().first(200)));
    QVERIFY(writeFile(copies.filePath(u"torn.json"_s), details));
    QVERIFY(writeFile(copies.filePath(u"foreign.xml"_s), "<?xml version=\"1.0\"?>\n<svg/>\n"));
    QVERIFY(writeFile(copies.filePath(u"foreign.json"_s), details));

    Person person({});
    QVERIFY(!w.form.offerRecovery(copies.path(), {}));
    QCOMPARE(person.shown, QStringList());
    const QString message = readTheMessage(w);
    QVERIFY2(message.startsWith(u"Kopie neuložených změn nelze obnovit, a proto byly odloženy "
                                u"s příponou „.broken“."_s),
             qPrintable(message));
    for (const char *name : {"torn.xml.broken", "foreign.xml.broken"}) {
        QVERIFY2(
            message.contains(QDir::toNativeSeparators(copies.filePath(QString::fromLatin1(name)))),
            qPrintable(message));
    }
    QCOMPARE(w.box(u"txtName"_s).text(), u"svet"_s);
    QVERIFY(!w.form.findChild<QMessageBox *>());
}

// A file stands where the copies' folder would be: no copy can be made there.
void TestRecovery::aFolderThatTakesNoCopyChangesNothingOfEditing()
{
    FormWindow w;
    QVERIFY(w.exposed());
    const QString copies = w.sandbox.filePath(u"recovery"_s);
    QVERIFY(writeFile(copies, "not a folder"));
    QVERIFY(!w.form.offerRecovery(copies, {}));
    RecoveryKeeper &keeper = *w.form.findChild<RecoveryKeeper *>();
    QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
    for (int col = 0; col < 2; ++col) {
        paintRock(w, 1, col);
        QVERIFY(written.wait(copyTimeout));
        QCOMPARE(written.takeFirst(), QVariantList({false}));
        QVERIFY(!w.form.findChild<QMessageBox *>());
        QCOMPARE(w.plac().TextMatrix(1, col), u"2;;"_s);
    }
    // Tried again at the next change, which the folder now takes.
    QVERIFY(QFile::remove(copies));
    paintRock(w, 1, 2);
    QVERIFY(written.wait(copyTimeout));
    QCOMPARE(written.takeFirst(), QVariantList({true}));
    QCOMPARE(filesIn(copies).size(), 3);
}

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
