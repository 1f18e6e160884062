/*
 * Stacks the title bar, video frame, message label and fisheye tools by hand, without a layout, so
 * each change of size or proportion runs through changePreportion(). Playing status, which the
 * frame reports through its signal, decides whether the title bar shows and whether the idle
 * picture can be seen through the frame. A left press starts one of three things according to the
 * mode: steering a camera, dragging out a region, or plain handling; moves and the release carry
 * it on. Fisheye reports are made alongside these while the fisheye panel exists.
 */
#include "QSubWidget.h"

#include "CStyleManager.h"
#include "CVRToolWidget.h"
#include "CVideoFrame.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kTitleBarHeight = 20;
constexpr int kPictureInset = 2;
constexpr int kDragReportMs = 10;
constexpr int kSmallestSelection = 5;
constexpr int kSmallFisheyeToolsBelow = 240;
constexpr int kWidthPerMessagePoint = 25;
constexpr int kSmallestMessagePoints = 7;
// These values go out as nType of sig_sendPtzCommand, so their order matters.
enum PtzStep { PtzStart, PtzStop };

// The largest rectangle of that proportion in the middle of the area.
QRect fitted(const QRect& area, double proportion)
{
    // Tries the full height first: 4:3 in a 400 by 400 area would need a width of 533, so the
    // width stays 400 and the height becomes 300, with 50 pixels free above and below.
    const int width = static_cast<int>(proportion * area.height());
    if (width <= area.width())
        return {area.left() + (area.width() - width) / 2, area.top(), width, area.height()};
    const int height = static_cast<int>(area.width() / proportion);
    return {area.left(), area.top() + (area.height() - height) / 2, area.width(), height};
}

} // namespace

QSubWidget::QSubWidget(QWidget* parent, int nIndex)
    : QFrame(parent)
    , m_index(nIndex)
    , m_frame(new CVideoFrame(this, 0))
    , m_titleBar(new QWidget(this))
    , m_idlePicture(CStyleManager::icon("/icons/wnd_backgroud.png"))
{
    setObjectName("QSubWidget");
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);

    // Without tracking on the frame too, moves over the video with no button held would not
    // arrive, and the steering cursor would not follow the pointer.
    m_frame->setMouseTracking(true);
    m_frame->setSeeThroughWhenEmpty(true);
    connect(m_frame, &CVideoFrame::setWndStatus, this, &QSubWidget::SetWndStatus);
    connect(m_frame, &CVideoFrame::sig_setVRFishType, this, &QSubWidget::onSetVRFishType);
    connect(this, &QSubWidget::sig_vrMouseEventType, m_frame, &CVideoFrame::sig_vrMouseEventType);

    m_titleBar->setObjectName("PaneTitleBar");
    m_titleBar->setCursor(Qt::ArrowCursor);
    m_titleBar->setFixedHeight(kTitleBarHeight);
    m_titleBar->hide();
}

void QSubWidget::initWndType(_WND_TYPE kind)
{
    m_kind = kind;
    // A pane without video keeps its frame hidden, so the surface's own painting is what shows.
    if (!showsVideo()) {
        m_frame->hide();
        setAcceptDrops(true);
    }
}

void QSubWidget::setTitleBarHeight(int height)
{
    m_titleBar->setFixedHeight(height);
    changePreportion();
}

QRect QSubWidget::GetFrameRect(QPoint* topLeft) const
{
    if (topLeft)
        *topLeft = m_frame->mapToGlobal(QPoint());
    return m_frame->geometry();
}

void QSubWidget::setWndProportionEnable(bool enable)
{
    m_proportionEnabled = enable;
    changePreportion();
}

void QSubWidget::setWndProportion(double proportion)
{
    m_proportion = proportion;
    changePreportion();
}

void QSubWidget::setWndRealProportionEnable(bool enable)
{
    m_followsRealProportion = enable;
    // The last real proportion is remembered even while it is not followed, so switching this on
    // applies it at once. Switching it off leaves the current proportion in force.
    if (enable)
        setWndProportion(m_realProportion);
}

void QSubWidget::setWndRealProportion(double proportion)
{
    m_realProportion = proportion;
    if (m_followsRealProportion)
        setWndProportion(proportion);
}

void QSubWidget::RectangleOrSimulate(int mode)
{
    // Every value other than NoFunction and MousePtz selects a region.
    m_mode = mode == NoFunction || mode == MousePtz ? static_cast<FunctionMode>(mode) : RegionSelection;
    // Leaving the steering mode with the button still held must stop the camera, because the later
    // release no longer sends a stop. drive() sends nothing if no direction is being driven.
    if (m_mode != MousePtz) {
        drive(MouseDirection::None);
        setCursor(Qt::PointingHandCursor);
    }
}

void QSubWidget::Refresh()
{
    RectangleOrSimulate(NoFunction);
    update();
}

void QSubWidget::SetMessage(const QString& text)
{
    // A label above the frame, so that the video does not cover the text.
    if (!m_message) {
        m_message = new QLabel(this);
        m_message->setObjectName("PaneMessage");
        m_message->setTextFormat(Qt::PlainText);
        m_message->setAlignment(Qt::AlignCenter);
        m_message->setWordWrap(true);
        m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Needed here because resizeEvent() skips the placing while there is no label.
        placeMessage();
    }
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

QString QSubWidget::message() const
{
    return m_message ? m_message->text() : QString();
}

void QSubWidget::StatPicture(const QString& path)
{
    if (!path.isEmpty())
        showStillPicture(QImage(path));
}

void QSubWidget::PaintOpen(const unsigned char* rgb, int width, int height)
{
    // The QImage only wraps the caller's buffer, with rows of exactly width * 3 bytes; copy()
    // detaches the picture from it, so the buffer need not outlive the call.
    showStillPicture(QImage(rgb, width, height, width * 3, QImage::Format_RGB888).copy());
}

void QSubWidget::StopPicture()
{
    // Clearing the picture also lets showStillPicture() accept a new one.
    m_stillPicture.reset();
    m_frame->setVisible(showsVideo());
    update();
}

void QSubWidget::setFloating(bool floating)
{
    // Read before the flags change, since the position of a child is relative to its parent and
    // that of a window is global.
    const QPoint position = mapToGlobal(QPoint());
    setWindowFlags(floating ? Qt::Window : Qt::Widget);
    if (floating)
        move(position);
    // Changing the window flags hides the widget, so it has to be shown again in both directions.
    showNormal();
    emit floatingChanged(floating);
}

void QSubWidget::setActive(bool bActive, bool)
{
    // Visibility follows the playing state alone; being active merely raises the bar above its
    // siblings.
    m_titleBar->setVisible(m_playing);
    if (bActive)
        m_titleBar->raise();
}

void QSubWidget::SetWndStatus(int nStatus)
{
    // The frame may report its status with each picture it receives, so an unchanged state must
    // cost nothing. Any non-zero status counts as playing.
    if (m_playing == (nStatus != 0))
        return;
    m_playing = nStatus != 0;
    m_titleBar->setVisible(m_playing);
    // An idle frame must let the surface behind it show through. Dropping the last picture is part
    // of this, as a frame that still holds one stays opaque.
    m_frame->setSeeThroughWhenEmpty(!m_playing);
    if (!m_playing)
        m_frame->dropPicture();
    update();
}

void QSubWidget::onBtnVRTool(bool checked)
{
    if (m_fisheyePanel)
        m_fisheyePanel->setVisible(checked);
}

void QSubWidget::onSetVRFishType(int nType, int nMount, int nShape)
{
    // Type 0 ends the fisheye display. Both pointers are cleared together, because the placing
    // code tests the panel alone and then uses the button as well.
    if (nType == 0) {
        delete std::exchange(m_fisheyeButton, nullptr);
        delete std::exchange(m_fisheyePanel, nullptr);
        return;
    }
    // An existing panel takes over the new mount and shape only; a different nType has no effect
    // until type 0 has removed the panel.
    if (m_fisheyePanel) {
        m_fisheyePanel->setShowType(nMount, nShape);
        return;
    }

    m_fisheyeButton = CVRToolWidget::createPictureButton("Tool", this);
    m_fisheyeButton->setObjectName("VRTool");
    m_fisheyeButton->setToolTip(tr("VR Tools"));
    m_fisheyeButton->setStyleSheet(m_fisheyeButton->styleSheet() + "QToolButton{background:rgba(0,0,0,200)}");
    connect(m_fisheyeButton, &QToolButton::clicked, this, &QSubWidget::onBtnVRTool);
    m_fisheyePanel = new CVRToolWidget(nType, nMount, nShape, this);
    m_fisheyePanel->hide();
    connect(m_fisheyePanel, &CVRToolWidget::sig_setVRMountAndShapeType, m_frame,
            &CVideoFrame::sig_setVRMountAndShapeType);
    placeFisheyeTools();
    m_fisheyeButton->show();
}

void QSubWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit sig_rightBtnClick();
    if (event->button() != Qt::LeftButton)
        return;

    m_leftButtonDown = true;
    m_pressPoint = event->pos();
    m_sincePress.start();
    // Sent before any command below, so that directly connected receivers can make this pane
    // active first.
    emit action(this);

    // Unlike drive(), this sends a start even in the dead zone, with direction 0; a release in
    // this mode likewise sends a stop whatever the direction.
    if (m_mode == MousePtz) {
        m_drivenDirection = mouseDirectionAt(event->pos(), size());
        emit sig_sendPtzCommand(static_cast<int>(m_drivenDirection), PtzStart);
    } else if (m_mode == RegionSelection) {
        m_dragTimer.start(kDragReportMs, this);
    }
    // Not tied to the mode: a press on the frame is reported here even while steering or
    // selecting.
    if (m_fisheyePanel && isInsideFrame(event->pos()))
        reportFisheye(FisheyePress, inFrame(event->pos()));
}

void QSubWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    // Steering comes first because its cursor changes without a button too. A region drag is only
    // stored here, for the timer to report. Outside the frame a fisheye drag becomes a fling whose
    // time is negative, which tells it from the fling at release.
    if (m_mode == MousePtz)
        steer(position);
    else if (!m_leftButtonDown)
        event->ignore();
    else if (m_mode == RegionSelection)
        m_dragPoint = QPoint(qBound(0, position.x(), width()), qBound(0, position.y(), height()));
    else if (m_fisheyePanel && isInsideFrame(position))
        reportFisheye(FisheyeDrag, inFrame(position));
    else if (m_fisheyePanel)
        reportFisheye(FisheyeFling, position - m_pressPoint, -m_sincePress.elapsed());
}

void QSubWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared for the left button only, and a release without a press recorded here
    // does nothing.
    if (event->button() != Qt::LeftButton || !std::exchange(m_leftButtonDown, false))
        return;

    m_dragTimer.stop();
    if (m_mode == MousePtz)
        emit sig_sendPtzCommand(static_cast<int>(std::exchange(m_drivenDirection, MouseDirection::None)), PtzStop);
    else if (m_mode == RegionSelection)
        finishSelection();

    if (m_fisheyePanel && isInsideFrame(event->pos())) {
        // The fling carries the distance from the press and the time in milliseconds: pressed at
        // (100, 100) and released at (130, 110) after 200 ms, it reports (30, 10) and 200. The
        // release then follows with the position in the frame.
        reportFisheye(FisheyeFling, event->pos() - m_pressPoint, m_sincePress.elapsed());
        reportFisheye(FisheyeRelease, inFrame(event->pos()));
    }
}

void QSubWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // It is also a press: the pane becomes active first, and a steered camera moves again.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DoubleClickVideoWidget(m_index);
}

void QSubWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (m_fisheyePanel && isInsideFrame(position))
        reportFisheye(FisheyeWheel, inFrame(position), event->angleDelta().y());
}

void QSubWidget::timerEvent(QTimerEvent* event)
{
    // Reporting by timer limits the signal to about one per 10 ms, however fast moves arrive.
    // Until the pointer has moved there is no drag point and nothing is sent.
    if (event->timerId() == m_dragTimer.timerId() && m_dragPoint)
        emit sig_RectanglePoint(m_frame, inFrame(m_pressPoint), inFrame(*m_dragPoint));
}

void QSubWidget::resizeEvent(QResizeEvent*)
{
    m_titleBar->setFixedWidth(width());
    changePreportion();
    placeMessage();
}

void QSubWidget::paintEvent(QPaintEvent*)
{
    const QRect inner = rect().adjusted(kPictureInset, kPictureInset, -kPictureInset, -kPictureInset);
    QPainter painter(this);
    // A still picture wins over the idle one, even while playing. Tour and decoder panes paint no
    // idle picture.
    if (m_stillPicture)
        painter.drawImage(inner, *m_stillPicture);
    else if (!m_playing && m_kind != WND_TYPE_TOUR && m_kind != WND_TYPE_DECODER)
        m_idlePicture.paint(&painter, inner);
}

void QSubWidget::changePreportion()
{
    // The title bar's height is set aside even while the bar is hidden, so the video does not
    // shift when it appears.
    const QRect area = rect().adjusted(0, m_titleBar->height(), 0, 0);
    m_frame->setGeometry(m_proportionEnabled && m_proportion > 0 ? fitted(area, m_proportion) : area);
    placeFisheyeTools();
}

void QSubWidget::placeMessage()
{
    if (!m_message)
        return;
    // A width of 500 gives 20 points; a width of 100 would give 4 and is raised to 7.
    m_message->setGeometry(rect());
    // As a style sheet, because the skin's font rules override a widget's own font.
    m_message->setStyleSheet(
        QStringLiteral("font-size:%1pt").arg(qMax(width() / kWidthPerMessagePoint, kSmallestMessagePoints)));
}

void QSubWidget::placeFisheyeTools()
{
    if (!m_fisheyePanel)
        return;
    // Sizes come first, since the positions are worked out from them.
    ChangedVRWidgetSize();
    moveVRWidget();
}

void QSubWidget::ChangedVRWidgetSize()
{
    const bool small = m_frame->width() < kSmallFisheyeToolsBelow;
    const int side = small ? 10 : 20;
    m_fisheyeButton->setFixedSize(side, side);
    m_fisheyePanel->changedBtnSize(small ? 1 : 0);
}

void QSubWidget::moveVRWidget()
{
    // Both tools stand on the frame's bottom edge, the panel directly right of the button, so they
    // follow the video rather than the surface.
    const int bottom = m_frame->y() + m_frame->height();
    m_fisheyeButton->move(m_frame->x(), bottom - m_fisheyeButton->height());
    m_fisheyePanel->move(m_frame->x() + m_fisheyeButton->width(), bottom - m_fisheyePanel->height());
}

void QSubWidget::showStillPicture(const QImage& picture)
{
    // The first still picture stays; later ones are ignored until StopPicture().
    if (m_stillPicture)
        return;
    m_stillPicture = picture;
    m_frame->hide();
    update();
}

void QSubWidget::steer(QPoint position)
{
    const bool inside = rect().contains(position);
    // Leaving the surface counts as no direction, so a camera being driven stops there and starts
    // again when the pointer returns with the button held.
    const MouseDirection direction = inside ? mouseDirectionAt(position, size()) : MouseDirection::None;
    setCursor(inside ? mouseDirectionCursor(direction) : QCursor(Qt::ArrowCursor));
    if (m_leftButtonDown)
        drive(direction);
}

void QSubWidget::drive(MouseDirection direction)
{
    const MouseDirection previous = std::exchange(m_drivenDirection, direction);
    // Moves within one sector send nothing. From Up to Right, the signals are (1, 1) to stop and
    // then (4, 0) to start.
    if (previous == direction)
        return;
    if (previous != MouseDirection::None)
        emit sig_sendPtzCommand(static_cast<int>(previous), PtzStop);
    if (direction != MouseDirection::None)
        emit sig_sendPtzCommand(static_cast<int>(direction), PtzStart);
}

void QSubWidget::finishSelection()
{
    // Taken out at once, so that the next press does not begin by reporting this drag's end.
    const std::optional<QPoint> dragPoint = std::exchange(m_dragPoint, std::nullopt);
    if (!dragPoint)
        return;
    const QPoint start = inFrame(m_pressPoint);
    const QPoint end = inFrame(*dragPoint);
    // One pixel wider and higher than the frame, because mouseMoveEvent() clamps to width() and
    // height() inclusive: a 320 by 240 frame accepts (320, 240).
    const QRect limits = m_frame->rect().adjusted(0, 0, 1, 1);
    // Tiny means under 5 pixels both ways, so a selection of 3 by 40 still counts.
    const bool tiny = qAbs(start.x() - end.x()) < kSmallestSelection && qAbs(start.y() - end.y()) < kSmallestSelection;
    if (tiny || !limits.contains(start) || !limits.contains(end))
        return;

    // The points are in frame coordinates, and the frame's size goes with them as their scale.
    emit sig_selectRegion(m_frame, start, end, m_frame->width(), m_frame->height());
    // An empty rectangle takes the drawn one away.
    emit sig_RectanglePoint(m_frame, inFrame({}), inFrame({}));
}

QPoint QSubWidget::inFrame(QPoint position) const
{
    return position - m_frame->pos();
}

bool QSubWidget::isInsideFrame(QPoint position) const
{
    // The frame's first column and row do not count as inside, so positions reported from here
    // start at 1.
    return m_frame->geometry().adjusted(1, 1, 0, 0).contains(position);
}

void QSubWidget::reportFisheye(FisheyeEvent kind, QPoint point, qint64 value)
{
    // The value is a time for a fling, the wheel's angle for a wheel turn, and 0 otherwise.
    emit sig_vrMouseEventType(kind, point.x(), point.y(), static_cast<int>(value));
}
