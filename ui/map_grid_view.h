#pragma once

#include <QTableView>

// The item view behind MapGrid. It turns raw mouse and key events into the grid's
// events: the pressed cell becomes current before a click is reported, a double-click
// reports no second click, a held key reports one release, and keys never edit or
// search cells.
class MapGridView : public QTableView
{
    Q_OBJECT

public:
    explicit MapGridView(QWidget *parent = nullptr);

signals:
    void gridClick();
    void gridDblClick();
    void gridKeyUp(int keyCode, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool makeCellUnderPointerCurrent(const QMouseEvent *event);

    bool m_clickPending = false;
};
