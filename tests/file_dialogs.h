#pragma once

// The window's file dialogs, "Otevřít…" and "Uložit jako…", as a person uses them.

#include "gui_driver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

inline QFileDialog *fileDialog()
{
    return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

// Waits for the dialog that a button or its key brings up, as a person waits for it.
inline QFileDialog *waitForFileDialog()
{
    if (!QTest::qWaitFor([] { return fileDialog() != nullptr; }))
        return nullptr;
    QFileDialog *dialog = fileDialog();
    return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
}

// Types the path over what the dialog's file name box holds and confirms it with Enter;
// the dialog must then be gone for good.
inline void choosePath(const QString &path)
{
    QPointer<QFileDialog> dialog = waitForFileDialog();
    QVERIFY(dialog);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    gui::click(*name);
    gui::pressAndRelease(Qt::Key_A, Qt::ControlModifier);
    gui::typeText(path);
    gui::pressAndRelease(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return !dialog; }));
}
