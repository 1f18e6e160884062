/*
 * Uploads the three planes of a borrowed picture as textures at each paint and lets a fragment
 * shader mix them into RGB on one quad. initializeGL builds the program, its constant uniforms and
 * the texture names once per context, and paintGL only replaces the texels. releaseResources
 * undoes initializeGL, either when the context is about to go or from the destructor; m_program
 * tells it whether there is anything to undo.
 */
#include "GlPictureView.h"

#include <QOpenGLShaderProgram>

namespace {

enum Attribute { VertexIn, TextureIn };

// A triangle strip over the whole view, with the picture's first row at the top.
constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
// The first row uploaded lies at texture coordinate 0, so the bottom left corner (-1, -1) takes
// (0, 1), the start of the last row.
constexpr GLfloat kTextureCorners[] = {0, 1, 1, 1, 0, 0, 1, 0};
constexpr const char* kSamplers[YuvView::kPlaneCount] = {"tex_y", "tex_u", "tex_v"};

constexpr char kVertexShader[] = R"(
attribute vec4 vertexIn;
attribute vec2 textureIn;
varying vec2 textureOut;
void main()
{
    gl_Position = vertexIn;
    textureOut = textureIn;
})";

// A luma byte of 235 is sampled as 235/255; less 16/255 and times 255/219 it gives 1, which is
// white when U and V are both 128.
constexpr char kFragmentShader[] = R"(
varying mediump vec2 textureOut;
uniform sampler2D tex_y;
uniform sampler2D tex_u;
uniform sampler2D tex_v;
uniform mediump vec3 offsets;
uniform mediump float lumaScale;
uniform mediump vec3 fromU;
uniform mediump vec3 fromV;
void main()
{
    mediump vec3 yuv = vec3(texture2D(tex_y, textureOut).r, texture2D(tex_u, textureOut).r,
                            texture2D(tex_v, textureOut).r) - offsets;
    gl_FragColor = vec4(clamp(vec3(yuv.x * lumaScale) + yuv.y * fromU + yuv.z * fromV, 0.0, 1.0), 1.0);
})";

} // namespace

GlPictureView::GlPictureView(const YuvPicture& picture, QWidget* parent)
    : QOpenGLWidget(parent)
    , m_picture(picture)
{
    // Waiting for the display's refresh would stall the one thread that serves every pane.
    QSurfaceFormat unsynchronised = format();
    unsynchronised.setSwapInterval(0);
    setFormat(unsynchronised);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

GlPictureView::~GlPictureView()
{
    // The context belongs to the base class, whose destructor runs after this one, so the textures
    // have to go now.
    releaseResources();
}

void GlPictureView::initializeGL()
{
    initializeOpenGLFunctions();
    // Moving to another top-level window replaces the context, and this function then runs again.
    m_contextLoss = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &GlPictureView::releaseResources);

    m_program = std::make_unique<QOpenGLShaderProgram>();
    m_program->addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    m_program->addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    m_program->bindAttributeLocation("vertexIn", VertexIn);
    m_program->bindAttributeLocation("textureIn", TextureIn);
    // bind() also links the program on first use, so the attribute locations must be set before it
    // and the uniforms after it.
    m_program->bind();

    using namespace YuvWeights;
    const auto sample = [](double level) { return static_cast<GLfloat>(level / 255); };
    m_program->setUniformValue("offsets", sample(kBlackLevel), sample(kNeutralChroma), sample(kNeutralChroma));
    m_program->setUniformValue("lumaScale", static_cast<GLfloat>(kLumaScale));
    m_program->setUniformValue("fromU", 0, static_cast<GLfloat>(-kGreenFromU), static_cast<GLfloat>(kBlueFromU));
    m_program->setUniformValue("fromV", static_cast<GLfloat>(kRedFromV), static_cast<GLfloat>(-kGreenFromV), 0);

    glGenTextures(YuvView::kPlaneCount, m_textures);
    for (int plane = 0; plane < YuvView::kPlaneCount; ++plane) {
        m_program->setUniformValue(kSamplers[plane], plane);
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave
        // the textures incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

void GlPictureView::paintGL()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_picture.isEmpty() || !m_program->bind())
        return;

    // Rows are packed without padding. At the default alignment of 4, a chroma plane 90 wide would
    // be read as 92 bytes a row and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const YuvView& picture = m_picture.view();
    for (int plane = 0; plane < YuvView::kPlaneCount; ++plane) {
        const QSize size = picture.planeSize(plane);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(plane));
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, size.width(), size.height(), 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                     picture.plane(plane));
    }
    m_program->setAttributeArray(VertexIn, kCorners, 2);
    m_program->setAttributeArray(TextureIn, kTextureCorners, 2);
    m_program->enableAttributeArray(VertexIn);
    m_program->enableAttributeArray(TextureIn);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    emit pictureDrawn();
}

void GlPictureView::releaseResources()
{
    if (!m_program)
        return;
    // Otherwise the context's later destruction would call this function again.
    disconnect(m_contextLoss);
    makeCurrent();
    glDeleteTextures(YuvView::kPlaneCount, m_textures);
    m_program.reset();
    doneCurrent();
}
