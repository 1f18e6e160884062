#include "RenderBackend.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>

namespace {

constexpr const char* kEmulatedRenderers[] = {"llvmpipe",    "softpipe",    "swrast",      "software",
                                              "swiftshader", "gdi generic", "basic render"};

bool hasHardwareOpenGl()
{
    QOffscreenSurface surface;
    QOpenGLContext context;
    if (!context.create())
        return false;
    surface.create();
    if (!context.makeCurrent(&surface) || !context.functions()->hasOpenGLFeature(QOpenGLFunctions::Shaders))
        return false;

    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = QByteArray(name).toLower();
    context.doneCurrent();
    return !renderer.isEmpty()
           && std::none_of(std::begin(kEmulatedRenderers), std::end(kEmulatedRenderers),
                           [&](const char* emulated) { return renderer.contains(emulated); });
}

} // namespace

RenderBackend chooseRenderBackend()
{
    const QByteArray forced = qgetenv("TALVO_RENDERER");
    if (forced == "opengl")
        return RenderBackend::OpenGl;
    if (forced == "software")
        return RenderBackend::Software;

    static const bool hardware = hasHardwareOpenGl();
    return hardware ? RenderBackend::OpenGl : RenderBackend::Software;
}
