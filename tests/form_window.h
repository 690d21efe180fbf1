#pragma once

// The editor's window on screen, with its controls found by name as a person finds
// them by their place. It saves into the folder "program" (or a folder below it) inside
// a temporary sandbox, so that a file written anywhere else in the sandbox shows.

#include "drawing/frame_style.h"
#include "gui_driver.h"
#include "window/form1.h"
#include "world_files.h"
#include "world_text.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>

struct FormWindow
{
    // below: the program's folder below "program", as "/a/b", made with its parents.
    explicit FormWindow(const QString &below = {})
        : folder(programFolder(sandbox, below)), form(folder.path())
    {
        form.show();
    }

    [[nodiscard]] bool exposed() { return QTest::qWaitForWindowExposed(&form); }

    template<typename W> W &find(const QString &name) const
    {
        W *widget = form.findChild<W *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return *widget;
    }
    MapGrid &plac() const { return find<MapGrid>(QStringLiteral("plac")); }
    QComboBox &list(const QString &name) const { return find<QComboBox>(name); }
    QLineEdit &box(const QString &name) const { return find<QLineEdit>(name); }
    QString caption(const QString &label) const { return find<QLabel>(label).text(); }
    QString status() const { return caption(QStringLiteral("lblStatus")); }
    QWidget &picture(int index) const
    {
        return find<QWidget>(QStringLiteral("imgField%1").arg(index));
    }
    void selectFieldType(int index) const { gui::click(picture(index)); }

    // What a screen reader gets from the palette, picture by picture: "0010" when the
    // third is checked, or "not a radio button".
    QString checkedPictures() const
    {
        QString marks;
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&picture(i));
            if (accessible->role() != QAccessible::RadioButton || !accessible->state().checkable)
                return QStringLiteral("not a radio button");
            marks += accessible->state().checked ? u'1' : u'0';
        }
        return marks;
    }

    // A text box, or a list's text field.
    QLineEdit &field(const QString &name) const
    {
        QWidget &target = find<QWidget>(name);
        auto *list = qobject_cast<QComboBox *>(&target);
        return list ? *list->lineEdit() : *qobject_cast<QLineEdit *>(&target);
    }

    // Clicks into a text box or a list's text field, selects what it holds and types
    // over it.
    void typeInto(const QString &name, const QString &text) const
    {
        QLineEdit &box = field(name);
        gui::click(box);
        box.selectAll();
        if (text.isEmpty())
            gui::pressAndRelease(Qt::Key_Delete);
        else
            gui::typeText(text);
    }

    // Clicks into a text box or a list's text field, selects what it holds and pastes
    // the text over it with Ctrl+V.
    void pasteInto(const QString &name, const QString &text) const
    {
        QLineEdit &box = field(name);
        gui::click(box);
        box.selectAll();
        QGuiApplication::clipboard()->setText(text);
        gui::pressAndRelease(Qt::Key_V, Qt::ControlModifier);
    }

    // Opens the list's drop-down, scrolls to the item and clicks it.
    void choose(const QString &name, const QString &item) const
    {
        QComboBox &box = list(name);
        box.showPopup();
        QAbstractItemView *popup = box.view();
        QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
        const QModelIndex index = box.model()->index(box.findText(item), 0);
        popup->scrollTo(index);
        gui::click(*popup->viewport(), popup->visualRect(index).center());
        QCOMPARE(box.currentText(), item);
    }

    // Chooses the unit from the list, or types one that the list does not offer.
    void enterUnit(const QString &unit) const
    {
        if (list(QStringLiteral("cmbUnits")).findText(unit) >= 0)
            choose(QStringLiteral("cmbUnits"), unit);
        else
            typeInto(QStringLiteral("cmbUnits"), unit);
    }

    // The field type, unit and count that painting lays, chosen and typed.
    void choosePaint(int type, const QString &unit, const QString &count) const
    {
        selectFieldType(type);
        enterUnit(unit);
        typeInto(QStringLiteral("txtUnitCount"), count);
    }

    // Opens a world of that size whose fields hold the texts, row by row, from a file
    // written into the sandbox.
    [[nodiscard]] bool openMap(int rows, int cols, const QList<QString> &cells)
    {
        WorldSnapshot world = startWorld(rows, cols);
        world.cells = cells;
        const QString path = sandbox.filePath(QStringLiteral("mapa.xml"));
        if (!writeFile(path, worldFileBytes(world).value_or(QByteArray())))
            return false;
        form.openWorld(path);
        return plac().Rows() == rows && plac().Cols() == cols;
    }

    static QDir programFolder(const QTemporaryDir &sandbox, const QString &below = {})
    {
        const QString path = sandbox.filePath(QStringLiteral("program")) + below;
        QDir().mkpath(path);
        return QDir(path);
    }

    // The application's style, set as main() sets it before the window is built.
    struct ApplicationStyle
    {
        ApplicationStyle() { useFrameStyle(*qApp); }
    };

    ApplicationStyle style;
    QTemporaryDir sandbox;
    QDir folder;
    Form1 form;
};

// Something a person does in the window.
using Edit = std::function<void(FormWindow &)>;
Q_DECLARE_METATYPE(Edit)

// What a screen reader names the object, or "(none)" when it has nothing to say.
inline QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

// Presses the keys at the window, wherever its focus is.
inline void pressKeys(const FormWindow &w, QKeyCombination keys, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(gui::windowOf(w.form), keys.key(), keys.keyboardModifiers());
}

inline void undo(const FormWindow &w)
{
    pressKeys(w, Qt::CTRL | Qt::Key_Z);
}

inline void redo(const FormWindow &w)
{
    pressKeys(w, Qt::CTRL | Qt::Key_Y);
}

// Tabs to the map, moves down and right from its first field by arrow keys and presses
// the key.
inline Edit pressOnMap(int down, int right, Qt::Key key)
{
    return [=](FormWindow &w) {
        QVERIFY(gui::tabTo(w.plac()));
        for (int i = 0; i < down; ++i)
            gui::pressAndRelease(Qt::Key_Down);
        for (int i = 0; i < right; ++i)
            gui::pressAndRelease(Qt::Key_Right);
        gui::pressAndRelease(key);
    };
}
