#include "window_accessible.h"

#include "form1.h"

#include "accessibility/accessible_factory.h"

#include <QAccessibleWidget>

namespace {

// Qt tells a plain widget's role as "filler", even for a top-level window.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(Form1 *window) : QAccessibleWidget(window, QAccessible::Window) {}
};

} // namespace

void installWindowAccessible()
{
    installAccessibleFor<Form1, WindowAccessible>();
}
