// A seeded storm of user events on the window. After every event the editor must
// still be in a state a person could have reached: see checkInvariants. Every few
// hundred events, undoing every step must give back the map the storm started with,
// and redoing them the map it had come to (checkHistory). A failure names the seed and
// the step; ORVANTA_STRESS_SEED and ORVANTA_STRESS_EVENTS replay or lengthen a storm.

#include "environment_number.h"
#include "field_type_looks.h"
#include "form_window.h"
#include "message_boxes.h"
#include "window_state.h"
#include "world_file_reader.h"
#include "world_files.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <optional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

const QStringList textControls{u"txtName"_s,  u"txtSpeed"_s, u"txtLimit"_s, u"txtAutor"_s,
                               u"txtPopis"_s, u"txtMin"_s,   u"txtMax"_s,   u"txtUnitCount"_s,
                               u"cmbUnits"_s, u"cmbSirka"_s, u"cmbVyska"_s};
const QString alphabet = u"0123456789 ;&<>/\\:.-+eEHhxyzěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚŤĎŇ"_s;
const QList<Qt::Key> gridKeys{
    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
    Qt::Key_Down,   Qt::Key_Home,  Qt::Key_End,   Qt::Key_A,    Qt::Key_Shift, Qt::Key_F5,
    Qt::Key_K,      Qt::Key_1,     Qt::Key_2,     Qt::Key_3,    Qt::Key_4};
const QRegularExpression cellForm(u"^$|^[0-3];;$|^[0-2];.*;.+$"_s);
const QList<QKeyCombination> historyKeys{Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y,
                                         Qt::CTRL | Qt::SHIFT | Qt::Key_Z};

class Storm
{
public:
    explicit Storm(unsigned seed) : m_random(seed) {}

    bool start()
    {
        if (!w.exposed())
            return false;
        m_start.emplace(w.plac());
        return true;
    }

    // One user action, chosen at random.
    void act()
    {
        switch (pick(14)) {
        case 0:
        case 1:
            return clickCell();
        case 2:
            return doubleClickCell();
        case 3:
        case 4:
            return pressKeyOnGrid();
        case 5:
            return usePalette();
        case 6:
            return stepThroughSizeList();
        case 7:
        case 8:
            return typeSomewhere();
        case 9:
            return save();
        case 10:
            return pressHistoryKey();
        case 11:
            return drag();
        case 12:
            return pickCell();
        case 13:
            return fillFromCell();
        }
    }

    // Empty when undoing every step on the map gives back the map the storm started
    // with, and redoing every step the map of the last one. The storm goes on from its
    // start, so that the history never holds more steps than it keeps.
    QString checkHistory()
    {
        if (!gui::tabTo(w.plac()))
            return u"the map takes no focus"_s;
        const int all = m_steps + 1;
        pressKeys(w, Qt::CTRL | Qt::Key_Y, all); // some may have been undone
        const MapSeen last(w.plac());
        pressKeys(w, Qt::CTRL | Qt::Key_Z, all);
        if (MapSeen(w.plac()) != *m_start)
            return u"undoing every step leaves another map than the first"_s;
        pressKeys(w, Qt::CTRL | Qt::Key_Y, all);
        if (MapSeen(w.plac()) != last)
            return u"redoing every step leaves another map than the last step's"_s;
        pressKeys(w, Qt::CTRL | Qt::Key_Z, all);
        m_steps = 0;
        return {};
    }

    // Empty when the window is in a state a person could have reached.
    QString checkInvariants() const
    {
        const MapGrid &grid = w.plac();
        if (grid.Rows() < 3 || grid.Rows() > 15 || grid.Cols() < 3 || grid.Cols() > 15)
            return u"map of %1 × %2"_s.arg(grid.Rows()).arg(grid.Cols());
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) {
                if (!cellForm.match(grid.TextMatrix(r, c)).hasMatch())
                    return u"cell %1,%2 holds \"%3\""_s.arg(r).arg(c).arg(grid.TextMatrix(r, c));
            }
        }
        if (w.caption(u"lblFieldType"_s) != fieldTypeLooks[m_selected].name)
            return u"label \"%1\" for field type %2"_s.arg(w.caption(u"lblFieldType"_s))
                .arg(m_selected);
        if (!m_problem.isEmpty())
            return m_problem;
        const QStringList sandbox =
            QDir(w.sandbox.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (sandbox != QStringList({u"program"_s}))
            return u"the sandbox holds %1"_s.arg(sandbox.join(u", "_s));
        for (const QString &file : filesIn(w.folder.path())) {
            if (!file.endsWith(u".xml"_s))
                return u"the program folder holds %1"_s.arg(file);
        }
        return {};
    }

    // What a person sees: each painted field in its type's colour, every other one white.
    QString checkColours() const
    {
        const MapGrid &grid = w.plac();
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) {
                const QString text = grid.TextMatrix(r, c);
                const QColor expected = text.isEmpty()
                                            ? QColor(Qt::white)
                                            : fieldTypeLooks[text[0].digitValue()].colour;
                if (gui::cellColour(grid, r, c) != expected)
                    return u"cell %1,%2 shows the wrong colour for \"%3\""_s.arg(r).arg(c).arg(
                        text);
            }
        }
        return {};
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // A paint must use the field type that the palette shows as selected.
    void checkPaint()
    {
        const QString painted = w.plac().Text();
        if (painted.left(1) != QString::number(m_selected))
            m_problem =
                u"painted \"%1\" with field type %2 selected"_s.arg(painted).arg(m_selected);
    }

    void clickCell()
    {
        gui::clickCell(w.plac(), pick(w.plac().Rows()), pick(w.plac().Cols()));
        ++m_steps;
        checkPaint();
    }

    // A right-click takes a painted field's type into the palette.
    void pickCell()
    {
        const int row = pick(w.plac().Rows());
        const int col = pick(w.plac().Cols());
        followPick(w.plac().TextMatrix(row, col));
        gui::rightClickCell(w.plac(), row, col);
    }

    void followPick(const QString &picked)
    {
        if (!picked.isEmpty())
            m_selected = picked[0].digitValue();
    }

    void fillFromCell()
    {
        gui::shiftClickCell(w.plac(), pick(w.plac().Rows()), pick(w.plac().Cols()));
        ++m_steps;
        checkPaint();
    }

    void doubleClickCell()
    {
        gui::doubleClickCell(w.plac(), pick(w.plac().Rows()), pick(w.plac().Cols()));
        m_steps += 2; // the click and the clear, should they not make one step
    }

    // Wherever the focus is: a text field takes them as its own.
    void pressHistoryKey() { pressKeys(w, historyKeys[pick(historyKeys.size())], 1 + pick(3)); }

    // A left press on a field, moves to random points of the window, some off the map,
    // and the release at the last of them.
    void drag()
    {
        const MapGrid &grid = w.plac();
        QWidget &viewport = *grid.viewport();
        gui::press(viewport, gui::cellCentre(grid, pick(grid.Rows()), pick(grid.Cols())));
        QPoint at;
        for (int i = pick(6); i >= 0; --i) {
            at = pick(5) == 0 ? QPoint(pick(w.form.width()), pick(w.form.height()))
                              : gui::inWindow(viewport, gui::cellCentre(grid, pick(grid.Rows()),
                                                                        pick(grid.Cols())));
            QTest::mouseMove(gui::windowOf(viewport), at);
        }
        QTest::mouseRelease(gui::windowOf(viewport), Qt::LeftButton, {}, at);
        ++m_steps;
    }

    void pressKeyOnGrid()
    {
        if (!gui::tabTo(w.plac()))
            return;
        const Qt::Key key = gridKeys[pick(gridKeys.size())];
        if (key == Qt::Key_K)
            followPick(w.plac().Text());
        else if (key >= Qt::Key_1 && key <= Qt::Key_4)
            m_selected = key - Qt::Key_1;
        // With Shift, Space and Enter fill.
        gui::pressAndRelease(key, pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            ++m_steps;
            checkPaint();
        }
    }

    void usePalette()
    {
        const int index = pick(4);
        QWidget &picture = w.picture(index);
        const Qt::MouseButton button = pick(3) == 0 ? Qt::RightButton : Qt::LeftButton;
        gui::press(picture, {pick(20), pick(20)}, button);
        QPoint away;
        switch (pick(4)) {
        case 0:
            away = gui::inWindow(picture, {5, 5});
            break;
        case 1:
            away = gui::inWindow(w.picture(pick(4)), {10, 10});
            break;
        case 2:
            away = gui::inWindow(w.plac(), {pick(200), pick(200)});
            break;
        default:
            away = QPoint(-30, -30);
        }
        QTest::mouseRelease(gui::windowOf(picture), button, {}, away);
        if (button == Qt::LeftButton && picture.rect().contains(picture.mapFrom(&w.form, away)))
            m_selected = index;
    }

    void stepThroughSizeList()
    {
        QComboBox &list = w.list(pick(2) ? u"cmbSirka"_s : u"cmbVyska"_s);
        gui::click(*list.lineEdit());
        for (int i = pick(4); i >= 0; --i) {
            gui::pressAndRelease(pick(2) ? Qt::Key_Up : Qt::Key_Down);
            ++m_steps;
        }
    }

    void typeSomewhere()
    {
        QString text;
        for (int i = pick(30); i > 0; --i)
            text += alphabet[pick(alphabet.size())];
        w.typeInto(textControls[pick(textControls.size())], text);
    }

    // As the window manager does when a box over the window closes.
    void activateAgain()
    {
        w.form.activateWindow();
        if (!QTest::qWaitForWindowActive(&w.form))
            m_problem = u"the window is not active again"_s;
    }

    void save()
    {
        const ReplaceAnswers person(true); // a name used before names a file there
        gui::click(w.find<QPushButton>(u"cmdSave"_s));
        if (!person.asked.isEmpty())
            activateAgain();
        if (auto *box = w.form.findChild<QMessageBox *>()) {
            // What the refusal leaves behind is tested elsewhere; here the storm goes on.
            if (!QTest::qWaitForWindowExposed(box))
                m_problem = u"the message box is not shown"_s;
            gui::click(*box->button(QMessageBox::Ok));
            if (!QTest::qWaitFor([&] { return !w.form.findChild<QMessageBox *>(); }))
                m_problem = u"the message box does not close"_s;
            activateAgain();
            return;
        }
        const ReadWorld read =
            readWorldFile(contentOf(w.folder.filePath(w.box(u"txtName"_s).text() + u".xml"_s)));
        const MapGrid &grid = w.plac();
        if (!read.error.isEmpty())
            m_problem = u"the saved file: "_s + read.error;
        else if (read.records.size() != grid.Rows() * grid.Cols())
            m_problem = u"%1 records for %2 × %3"_s.arg(read.records.size())
                            .arg(grid.Rows())
                            .arg(grid.Cols());
    }

    FormWindow w;
    std::mt19937 m_random;
    int m_selected = 0;
    QString m_problem; // found while acting
    std::optional<MapSeen> m_start;
    int m_steps = 0; // at most as many steps since the storm was last back at its start
};

} // namespace

class TestStress : public QObject
{
    Q_OBJECT

private slots:
    void stormKeepsTheEditorSound();
};

void TestStress::stormKeepsTheEditorSound()
{
    const unsigned seed = unsigned(envOr("ORVANTA_STRESS_SEED", 20261218));
    const int events = envOr("ORVANTA_STRESS_EVENTS", STRESS_EVENTS);
    Storm storm(seed);
    QVERIFY(storm.start());
    for (int step = 1; step <= events; ++step) {
        storm.act();
        QString broken = storm.checkInvariants();
        if (broken.isEmpty() && step % 500 == 0)
            broken = storm.checkColours(); // slower: it looks at every field
        if (broken.isEmpty() && step % 200 == 0)
            broken = storm.checkHistory(); // at most 800 steps: the history keeps 1,000
        if (!broken.isEmpty())
            QFAIL(qPrintable(u"seed %1, step %2: %3"_s.arg(seed).arg(step).arg(broken)));
    }
}

QTEST_MAIN(TestStress)
#include "test_stress.moc"
