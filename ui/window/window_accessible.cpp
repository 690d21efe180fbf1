#include "window_accessible.h"

#include "form1.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(Form1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Form1 *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installWindowAccessible()
{
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(accessibleFor), true);
}
