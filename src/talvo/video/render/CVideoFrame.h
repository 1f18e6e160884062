// The widget inside a pane on which the decoded pictures appear. Its address is the pane's render handle.
// The client library finds the slots and signals by name, so their signatures must stay as they are.
#pragma once

#include "YuvPicture.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class GlPictureView;
class PictureScaler;

class CVideoFrame : public QWidget {
    Q_OBJECT
    // How many different pictures have reached the screen; the benchmark reads it.
    Q_PROPERTY(qulonglong picturesDrawn READ picturesDrawn)

public:
    explicit CVideoFrame(QWidget* parent = nullptr, int = 0);
    ~CVideoFrame() override;

    // Without a picture the frame is black, or with this set lets its parent show through.
    void setSeeThroughWhenEmpty(bool seeThrough);
    // Forgets the picture held, but goes on drawing those that follow.
    void dropPicture();
    // Forgets the picture held and stops drawing.
    void VideoEnd();

    qulonglong picturesDrawn() const { return m_picturesDrawn; }

signals:
    void setWndStatus(int);
    void sig_setVRFishType(int, int, int);
    void sig_setVRMountAndShapeType(int, int);
    void sig_vrMouseEventType(int, int, int, int);

public slots:
    // A picture turns drawing on by itself and the addresses 0 and 1 turn it off; reports setWndStatus.
    void slot_BufferChanged(ulong, int, int, int);
    void slot_setImageBack(int, int, QString, QString, QString, char*, char*);
    // Address 1 turns drawing on, address 0 turns it off, any other is a picture that is copied before returning.
    void slot_BufferChange(ulong dwBuffer, int nWidth, int nHeight, int nSize);
    // lUser is a render handle. Safe on any thread, and for a frame that no longer exists.
    static bool VideoDataEndCallback(long lUser);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool takePicture(ulong address, QSize pictureSize, int byteCount);
    bool hasPicture() const;
    bool showsPicture() const { return m_drawing && hasPicture(); }
    void refresh();
    void createRenderer();
    void countPicture();

    YuvPicture m_picture; // for OpenGL, which draws from it at each paint
    bool m_drawing = false;
    bool m_pictureIsNew = false;
    bool m_seeThrough = false;
    qulonglong m_picturesDrawn = 0;

    // One of the two exists, and only while there is a picture. The scaler holds the software renderer's picture.
    std::unique_ptr<GlPictureView> m_glView;
    std::unique_ptr<PictureScaler> m_scaler;

    // Kept for the client library; the drawing does not use them.
    bool m_imageBack = false;
    QStringList m_imageBackTexts;
};
