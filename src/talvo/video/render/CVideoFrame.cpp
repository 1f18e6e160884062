#include "CVideoFrame.h"

#include "GlPictureView.h"
#include "PictureScaler.h"
#include "QueueOrder.h"
#include "RenderBackend.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>

#include <utility>

namespace {

constexpr ulong kNoPicture = 0;
constexpr ulong kAnnouncement = 1;

// The frames that exist, by render handle. GUI thread only.
QHash<long, CVideoFrame*>& livingFrames()
{
    static QHash<long, CVideoFrame*> frames;
    return frames;
}

} // namespace

CVideoFrame::CVideoFrame(QWidget* parent, int)
    : QWidget(parent)
{
    livingFrames().insert(reinterpret_cast<long>(this), this);
    refresh();
}

CVideoFrame::~CVideoFrame()
{
    livingFrames().remove(reinterpret_cast<long>(this));
}

void CVideoFrame::setSeeThroughWhenEmpty(bool seeThrough)
{
    m_seeThrough = seeThrough;
    refresh();
}

void CVideoFrame::dropPicture()
{
    m_picture.clear();
    m_scaler.reset();
    refresh();
}

void CVideoFrame::VideoEnd()
{
    m_drawing = false;
    dropPicture();
}

void CVideoFrame::slot_BufferChanged(ulong address, int width, int height, int byteCount)
{
    if (address == kNoPicture || address == kAnnouncement) {
        VideoEnd();
    } else if (takePicture(address, {width, height}, byteCount)) {
        m_drawing = true;
        refresh();
    }
    emit setWndStatus(m_drawing ? 1 : 0);
}

void CVideoFrame::slot_setImageBack(int image, int, QString first, QString second, QString third, char*, char*)
{
    m_imageBack = image != 0;
    m_imageBackTexts = QStringList{std::move(first), std::move(second), std::move(third)};
    update();
}

void CVideoFrame::slot_BufferChange(ulong dwBuffer, int nWidth, int nHeight, int nSize)
{
    if (dwBuffer == kNoPicture) {
        VideoEnd();
    } else if (dwBuffer == kAnnouncement) {
        m_drawing = true;
        refresh();
    } else if (takePicture(dwBuffer, {nWidth, nHeight}, nSize)) {
        refresh();
    }
}

bool CVideoFrame::VideoDataEndCallback(long lUser)
{
    if (lUser == 0 || !QCoreApplication::instance())
        return false;
    return QMetaObject::invokeMethod(QCoreApplication::instance(), QueueOrder::posted([lUser] {
                                         if (CVideoFrame* frame = livingFrames().value(lUser))
                                             frame->VideoEnd();
                                     }));
}

void CVideoFrame::paintEvent(QPaintEvent*)
{
    if (!testAttribute(Qt::WA_OpaquePaintEvent))
        return;

    QPainter painter(this);
    if (m_scaler && m_scaler->hasImage()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Of the frame's size but after a resize, when the picture is stretched until the next one comes.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_scaler->image());
        countPicture();
        return;
    }
    painter.fillRect(rect(), Qt::black);
}

void CVideoFrame::resizeEvent(QResizeEvent*)
{
    if (m_glView)
        m_glView->setGeometry(rect());
}

bool CVideoFrame::takePicture(ulong address, QSize pictureSize, int byteCount)
{
    if (!YuvView::fits(pictureSize, byteCount))
        return false;
    m_pictureIsNew = true;
    // A hidden frame keeps nothing, and must not come back showing an older picture than the one it missed.
    if (!isVisible()) {
        m_picture.clear();
        m_scaler.reset();
        return true;
    }

    // NOLINTNEXTLINE(performance-no-int-to-ptr): the slot's signature carries the picture's address
    const YuvView picture(reinterpret_cast<const std::uint8_t*>(address), pictureSize);
    if (m_glView || (!m_scaler && chooseRenderBackend() == RenderBackend::OpenGl)) {
        m_picture.assign(picture);
        return true;
    }
    // Converted and scaled to the frame's size at once, straight from the caller's block: once for each picture
    // however often it is painted, and with no copy of its own.
    if (!m_scaler)
        m_scaler = std::make_unique<PictureScaler>();
    m_scaler->scale(picture, size() * devicePixelRatioF());
    return true;
}

bool CVideoFrame::hasPicture() const
{
    return !m_picture.isEmpty() || (m_scaler && m_scaler->hasImage());
}

void CVideoFrame::refresh()
{
    if (!hasPicture()) {
        m_glView.reset();
        m_scaler.reset();
    } else if (showsPicture() && !m_glView && !(m_scaler && m_scaler->hasImage())) {
        createRenderer();
    }

    // Being opaque spares every widget behind the frame its repaint for each picture.
    const bool opaque = showsPicture() || !m_seeThrough;
    if (opaque != testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);

    if (m_glView)
        m_glView->update();
    else
        update();
}

void CVideoFrame::createRenderer()
{
    if (chooseRenderBackend() == RenderBackend::Software) {
        m_scaler = std::make_unique<PictureScaler>();
        m_scaler->scale(m_picture.view(), size() * devicePixelRatioF());
        m_picture.clear();
        return;
    }
    m_glView = std::make_unique<GlPictureView>(m_picture, this);
    connect(m_glView.get(), &GlPictureView::pictureDrawn, this, &CVideoFrame::countPicture);
    m_glView->setGeometry(rect());
    m_glView->show();
}

void CVideoFrame::countPicture()
{
    if (std::exchange(m_pictureIsNew, false))
        ++m_picturesDrawn;
}
