// The surface inside a pane: places the video frame under the title bar, paints what an idle pane shows, and turns
// the mouse into signals.
#pragma once

#include "MouseDirection.h"
#include "PaneTypes.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFrame>
#include <QIcon>
#include <QImage>

#include <optional>

class CVideoFrame;
class CVRToolWidget;
class QLabel;
class QToolButton;

class QSubWidget : public QFrame {
    Q_OBJECT

public:
    enum FunctionMode { NoFunction, MousePtz, RegionSelection };
    enum FisheyeEvent { FisheyePress, FisheyeRelease, FisheyeDrag, FisheyeFling, FisheyeWheel };

    QSubWidget(QWidget* parent, int nIndex);

    void initWndType(_WND_TYPE kind);
    CVideoFrame* videoFrame() const { return m_frame; }
    QWidget* titleBar() const { return m_titleBar; }
    void setTitleBarHeight(int height);
    int GetWinIndex() const { return m_index; }
    bool isPlaying() const { return m_playing; }
    bool isFloating() const { return isWindow() && parentWidget(); }
    // The frame's geometry on the surface; topLeft receives its global position.
    QRect GetFrameRect(QPoint* topLeft) const;

    // A proportion is width over height; 0 fills the surface. The real one is that of the picture itself.
    void setWndProportionEnable(bool enable);
    void setWndProportion(double proportion);
    void setWndRealProportionEnable(bool enable);
    void setWndRealProportion(double proportion);

    void RectangleOrSimulate(int mode);
    void Refresh();
    bool GetAVWndSimulateInfo() const { return m_mode == MousePtz; }
    bool isLocalRange() const { return m_mode == RegionSelection; }
    void SetRegionRect(QRect region) { m_region = region; }
    QRect GetRegionRect() const { return m_region; }

    void SetMessage(const QString& text);
    QString message() const;
    // A still picture takes the frame's place until StopPicture().
    void StatPicture(const QString& path);
    void PaintOpen(const unsigned char* rgb, int width, int height);
    void StopPicture();

signals:
    void action(QSubWidget* surface);
    void floatingChanged(bool floating);
    void sig_rightBtnClick();
    void DoubleClickVideoWidget(int index);
    // nCommand is a MouseDirection; nType is 0 to start moving and 1 to stop.
    void sig_sendPtzCommand(int nCommand, int nType);
    void sig_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void sig_selectRegion(void* hWnd, QPoint start, QPoint end, int nWidth, int nHeight);
    void sig_vrMouseEventType(int nType, int nPointX, int nPointY, int nFlag);

public slots:
    void setFloating(bool floating);
    void setActive(bool bActive, bool bShow = false);
    void SetWndStatus(int nStatus);
    void onBtnVRTool(bool checked);
    void onSetVRFishType(int nType, int nMount, int nShape);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void changePreportion();
    void placeMessage();
    void placeFisheyeTools();
    void ChangedVRWidgetSize();
    void moveVRWidget();
    void showStillPicture(const QImage& picture);
    bool showsVideo() const { return m_kind == WND_TYPE_MONITOR || m_kind == WND_TYPE_PLAYBACK; }

    void steer(QPoint position);
    void drive(MouseDirection direction);
    void finishSelection();
    QPoint inFrame(QPoint position) const;
    bool isInsideFrame(QPoint position) const;
    void reportFisheye(FisheyeEvent kind, QPoint point, qint64 value = 0);

    const int m_index;
    _WND_TYPE m_kind = WND_TYPE_MONITOR;
    CVideoFrame* m_frame;
    QWidget* m_titleBar;
    QIcon m_idlePicture;
    QLabel* m_message = nullptr;
    std::optional<QImage> m_stillPicture;
    bool m_playing = false;

    bool m_proportionEnabled = false;
    bool m_followsRealProportion = false;
    double m_proportion = 0;
    double m_realProportion = 4.0 / 3.0;

    FunctionMode m_mode = NoFunction;
    bool m_leftButtonDown = false;
    QPoint m_pressPoint;
    QElapsedTimer m_sincePress;
    MouseDirection m_drivenDirection = MouseDirection::None;
    std::optional<QPoint> m_dragPoint;
    QBasicTimer m_dragTimer;
    QRect m_region;

    // Both exist while the frame shows a fisheye picture.
    QToolButton* m_fisheyeButton = nullptr;
    CVRToolWidget* m_fisheyePanel = nullptr;
};
