#pragma once

// The window's message boxes as a person reads and answers them.

#include "form_window.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

// The box's message as a screen reader finds it: the box's text that is not empty (its
// icon is a text without words); null when there is none.
inline QAccessibleInterface *messageLabel(QMessageBox &box)
{
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&box);
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface *child = dialog->child(i);
        if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Name).isEmpty())
            return child;
    }
    return nullptr;
}

// The message's text as a screen reader reads it from the box.
inline QString shownText(QMessageBox &box)
{
    const QAccessibleInterface *label = messageLabel(box);
    return label ? label->text(QAccessible::Name) : QStringLiteral("no label");
}

// Reads the message that shows over the window, hands the box to look at and closes it
// with its button; the box must then be gone.
inline QString readAndClose(FormWindow &w, QMessageBox *box,
                            const std::function<void(QMessageBox &)> &look = {})
{
    if (!QTest::qWaitForWindowExposed(box))
        return QStringLiteral("not shown");
    const QString message = shownText(*box);
    if (look)
        look(*box);
    gui::click(*box->button(QMessageBox::Ok));
    if (!QTest::qWaitFor([&] { return !w.form.findChild<QMessageBox *>(); }))
        return QStringLiteral("not closed");
    return message;
}

// Waits for the message that a command brings up, reads it and closes it (readAndClose).
inline QString readTheMessage(FormWindow &w)
{
    if (!QTest::qWaitFor([&] { return w.form.findChild<QMessageBox *>() != nullptr; }))
        return QStringLiteral("no message");
    return readAndClose(w, w.form.findChild<QMessageBox *>());
}

// Clicks "Uložit" and, when a message shows, reads and closes it (readAndClose).
inline QString saveAndReadTheMessage(FormWindow &w,
                                     const std::function<void(QMessageBox &)> &look = {})
{
    gui::click(w.find<QPushButton>(QStringLiteral("cmdSave")));
    auto *box = w.form.findChild<QMessageBox *>();
    return box ? readAndClose(w, box, look) : QString();
}
