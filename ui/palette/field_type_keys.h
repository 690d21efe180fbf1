#pragma once

#include <QObject>

class QButtonGroup;

// The keys 1 to 4, on the top row or the keypad, on a widget that this filter watches:
// each clicks the palette's picture of that place, as the mouse does, and on one of the
// palette's pictures the focus goes along to it. Each widget still gets the key.
class FieldTypeKeys : public QObject
{
public:
    FieldTypeKeys(const QButtonGroup &palette, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QButtonGroup &m_palette;
};
