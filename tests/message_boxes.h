#pragma once

// The window's message boxes as a person reads and answers them.

#include "form_window.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

// The message's text as the box shows it: what a screen reader reads from its label,
// which is the text a person sees only when no markup in it was rendered.
inline QString shownText(const QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return QStringLiteral("no label");
    const QString spoken = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    return spoken == box.text() ? spoken : QStringLiteral("rendered as \"%1\"").arg(spoken);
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

// Clicks "Uložit" and, when a message shows, reads and closes it (readAndClose).
inline QString saveAndReadTheMessage(FormWindow &w,
                                     const std::function<void(QMessageBox &)> &look = {})
{
    gui::click(w.find<QPushButton>(QStringLiteral("cmdSave")));
    auto *box = w.form.findChild<QMessageBox *>();
    return box ? readAndClose(w, box, look) : QString();
}
