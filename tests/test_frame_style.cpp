#include "form_window.h"
#include "screen_pixels.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>
#include <QtMath>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The controls a person sees: everything the window's table places, frames aside.
QList<QWidget *> placedControls(const Form1 &form)
{
    QList<QWidget *> controls;
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        const bool placed =
            widget->parentWidget() == &form || qobject_cast<QGroupBox *>(widget->parentWidget());
        if (placed && !qobject_cast<QGroupBox *>(widget))
            controls << widget;
    }
    return controls;
}

QRect inWindow(const QWidget &widget)
{
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// The first row below the frames that the frame overlaps from underneath, whose lines
// are theirs.
int belowFramesAbove(const QImage &shot, const Form1 &form, const QGroupBox &frame, int top)
{
    int from = top;
    const QRect frameRect = screen::devicePixels(shot, inWindow(frame));
    for (const QGroupBox *other : form.findChildren<QGroupBox *>()) {
        const QRect otherRect = screen::devicePixels(shot, inWindow(*other));
        if (other != &frame && otherRect.intersects(frameRect) && otherRect.top() < top)
            from = std::max(from, otherRect.bottom() + 1);
    }
    return from;
}

// The first row of the frame's top, down the given column, that is not the window's
// background: the frame's top line, or -1.
int topLineRow(const QImage &shot, const Form1 &form, const QGroupBox &frame, const QRect &top,
               int x)
{
    const QRgb background = frame.palette().color(QPalette::Window).rgb();
    for (int y = belowFramesAbove(shot, form, frame, top.top()); y <= top.bottom(); ++y) {
        if (shot.pixel(x, y) != background)
            return y;
    }
    return -1;
}

// The frame alone as its style draws it, without the controls inside.
QImage frameAlone(QGroupBox &frame)
{
    const qreal ratio = frame.devicePixelRatio();
    QImage picture(frame.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    frame.render(&picture, {}, {}, QWidget::DrawWindowBackground);
    return picture;
}

} // namespace

class TestFrameStyle : public QObject
{
    Q_OBJECT

private slots:
    void lineRunsThroughTheCaption_data();
    void lineRunsThroughTheCaption();
    void framesAreOursUnlessTheStyleDrawsThemSo_data();
    void framesAreOursUnlessTheStyleDrawsThemSo();
};

void TestFrameStyle::lineRunsThroughTheCaption_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");

    const QList<std::pair<QString, QString>> frames{
        {u"Frame4"_s, u"Mapa"_s},     {u"Frame1"_s, u"Typ pole"_s},
        {u"Frame3"_s, u"Jednotky"_s}, {u"Frame2"_s, u"Rozměry"_s},
        {u"Frame5"_s, u"Credits"_s},  {u"Frame6"_s, u"Limity pro vstup"_s},
        {u"Frame7"_s, u"Popis"_s}};
    // Fusion, Linux's own style, and the Windows style, which draws frames so itself.
    for (const QString &style : {u"Fusion"_s, u"Windows"_s}) {
        for (const auto &[frame, caption] : frames)
            QTest::addRow("%s %s", qPrintable(style), qPrintable(caption))
                << style << frame << caption;
    }
}

// The frame's top line is the first row below the frame's top edge that differs from
// the window, right of the caption. It must run along the whole top, cross the
// caption's letters near their middle, and lie in the gap above every control inside
// the frame without touching any control of the window.
void TestFrameStyle::lineRunsThroughTheCaption()
{
    QFETCH(QString, style);
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    QApplication::setStyle(QStyleFactory::create(style));
    FormWindow w;
    QVERIFY(w.exposed());
    const auto &box = w.find<QGroupBox>(frame);
    QCOMPARE(box.title(), caption);
    const QImage shot = screen::shot(w.form);
    const QRect frameRect = screen::devicePixels(shot, inWindow(box));
    const int height = screen::devicePixels(shot, {0, 0, 1, 16}).height(); // 240 twips
    const QRect top(frameRect.left(), frameRect.top(), frameRect.width(), height);

    const int besideCaption = top.right() - top.width() / 8;
    const int lineRow = topLineRow(shot, w.form, box, top, besideCaption);
    QVERIFY2(lineRow >= 0, "no line at the frame's top");
    const QRgb lineColour = shot.pixel(besideCaption, lineRow);
    const int corner = 2 * qCeil(shot.devicePixelRatio());
    for (int x = besideCaption; x <= top.right() - corner; ++x)
        QVERIFY2(shot.pixel(x, lineRow) == lineColour, qPrintable(u"line broken at %1"_s.arg(x)));

    const auto [inkTop, inkBottom] = screen::inkRows(shot, top.adjusted(0, 0, -top.width() / 2, 0));
    QVERIFY2(inkTop >= 0, "no caption");
    const int middle = (inkTop + inkBottom) / 2;
    QVERIFY2(
        qAbs(lineRow - middle) <= (inkBottom - inkTop) / 4,
        qPrintable(u"line at %1, caption from %2 to %3"_s.arg(lineRow).arg(inkTop).arg(inkBottom)));

    const QRect lineRect(frameRect.left(), lineRow, frameRect.width(), 1);
    for (const QWidget *control : placedControls(w.form)) {
        const QRect controlRect = screen::devicePixels(shot, inWindow(*control));
        QVERIFY2(!controlRect.intersects(lineRect), qPrintable(control->objectName()));
        if (control->parentWidget() == &box)
            QVERIFY2(controlRect.top() > lineRow, qPrintable(control->objectName()));
    }
}

void TestFrameStyle::framesAreOursUnlessTheStyleDrawsThemSo_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("ours");

    QTest::newRow("Fusion") << u"Fusion"_s << true;
    QTest::newRow("Windows") << u"Windows"_s << false;
}

// Each frame of the window, drawn as the window shows it, against the same frame drawn
// by the plain style.
void TestFrameStyle::framesAreOursUnlessTheStyleDrawsThemSo()
{
    QFETCH(QString, style);
    QFETCH(bool, ours);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style));
    QApplication::setStyle(QStyleFactory::create(style));
    useFrameStyle(*qApp); // the window sets it once more, which must change nothing
    FormWindow w;
    QVERIFY(w.exposed());
    const QList<QGroupBox *> frames = w.form.findChildren<QGroupBox *>();
    QVERIFY(!frames.isEmpty());
    for (QGroupBox *frame : frames) {
        const QImage shown = frameAlone(*frame);
        frame->setStyle(plain.get());
        const QImage plainlyDrawn = frameAlone(*frame);
        QVERIFY2((shown != plainlyDrawn) == ours, qPrintable(frame->title()));
    }
}

QTEST_MAIN(TestFrameStyle)
#include "test_frame_style.moc"
