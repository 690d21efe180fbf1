#pragma once

#include <QAccessible>
#include <QLatin1StringView>

// Gives a screen reader an Interface of our own for every Widget instead of Qt's; the
// factory is installed once, however many widgets ask for it.
template<typename Widget, typename Interface> void installAccessibleFor()
{
    constexpr QAccessible::InterfaceFactory factory =
        [](const QString &className, QObject *object) -> QAccessibleInterface * {
        if (className == QLatin1StringView(Widget::staticMetaObject.className()))
            return new Interface(static_cast<Widget *>(object));
        return nullptr;
    };
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(factory), true);
}
