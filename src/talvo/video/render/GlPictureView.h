// Draws a YUV picture on the graphics card: three single-channel textures and a shader that turns them into RGB.
#pragma once

#include "YuvPicture.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <memory>

class QOpenGLShaderProgram;

class GlPictureView : public QOpenGLWidget, private QOpenGLFunctions {
    Q_OBJECT

public:
    // The picture is read at every paint and must outlive the view.
    GlPictureView(const YuvPicture& picture, QWidget* parent);
    ~GlPictureView() override;

signals:
    void pictureDrawn();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void releaseResources();

    const YuvPicture& m_picture;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    GLuint m_textures[YuvView::kPlaneCount] = {};
    QMetaObject::Connection m_contextLoss;
};
