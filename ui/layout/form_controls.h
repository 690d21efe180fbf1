#pragma once

#include <QHash>
#include <QStringView>
#include <QWidget>

// The controls built from the layout table, kept by the names the table gives them. A
// name the table does not hold, or a control of another kind than asked for, is a fault
// in the table: it stops the program at once instead of leaving a null behind.
class FormControls
{
public:
    void add(QStringView name, QWidget *control) { m_byName.insert(name, control); }

    template<typename Control = QWidget> [[nodiscard]] Control *get(QStringView name) const
    {
        auto *control = qobject_cast<Control *>(m_byName.value(name));
        if (!control)
            qFatal("The window's layout has no %s named %s", Control::staticMetaObject.className(),
                   qPrintable(name.toString()));
        return control;
    }

private:
    QHash<QStringView, QWidget *> m_byName;
};
