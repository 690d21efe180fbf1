#pragma once

// The window's message boxes as a person reads and answers them.

#include "form_window.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

// A person who answers each question that comes up before a file is replaced, "Nahradit"
// or "Zrušit" as told, and notes the question's text, for as long as it lives.
class ReplaceAnswers
{
public:
    explicit ReplaceAnswers(bool replace)
    {
        QObject::connect(&m_person, &QTimer::timeout, [this, replace] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == m_answered || !box->windowHandle()->isExposed())
                return;
            QAbstractButton *button = buttonNamed(*box, replace ? u"&Nahradit" : u"&Zrušit");
            if (!button)
                return; // not a question of replacing
            m_answered = box;
            asked << shownText(*box);
            gui::click(*button);
        });
        m_person.start(10);
    }

    QStringList asked;

private:
    static QAbstractButton *buttonNamed(QMessageBox &box, QStringView text)
    {
        for (QAbstractButton *button : box.buttons()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    QTimer m_person;
    QPointer<QMessageBox> m_answered;
};
