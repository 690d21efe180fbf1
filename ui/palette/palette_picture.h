#pragma once

#include <QAbstractButton>
#include <QImage>

// One picture of the field-type palette, a checkable button: checked while its field
// type is selected. It raises MouseDown when a mouse button goes down on it, MouseUp
// when the last held button comes up (wherever the pointer is then), and clicks for a
// left press and release over the picture, whatever the other buttons do, or for Space
// or Enter going down while it has the focus. The arrow keys move the focus and the
// choice to the picture before or after it in its group. A double-click counts as a
// press. It shows a focus ring only while the focus came from the keyboard.
//
// To a screen reader it is a radio button; the screen shows no mark of the selection.
class PalettePicture : public QAbstractButton
{
    Q_OBJECT

public:
    PalettePicture(const QImage &picture, QWidget *parent = nullptr);

    // 0: the picture alone; 1: a single-line border around it.
    void setBorderStyle(int style);

signals:
    void MouseDown();
    void MouseUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseNeighbour(int step, Qt::FocusReason reason);

    QImage m_picture;
    int m_borderStyle = 0;
    bool m_focusFromKeyboard = false;
};
