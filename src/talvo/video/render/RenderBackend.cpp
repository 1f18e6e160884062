#include "RenderBackend.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* kEmulatedRenderers[] = {"llvmpipe",    "softpipe",    "swrast",      "software",
                                              "swiftshader", "gdi generic", "basic render"};

// Without a device node there is no graphics card to drive. Asking for a context would then only load the emulation,
// which stays in memory, tens of megabytes of it, though the program never draws with it.
bool hasGraphicsDevice()
{
#ifdef Q_OS_LINUX
    const auto holds = [](const char* folder, std::initializer_list<const char*> prefixes) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            for (const char* prefix : prefixes) {
                if (name.rfind(prefix, 0) == 0)
                    return true;
            }
        }
        return false;
    };
    return holds("/dev/dri", {"card", "renderD"}) || holds("/dev", {"nvidia"});
#else
    return true;
#endif
}

bool hasHardwareOpenGl()
{
    if (!hasGraphicsDevice())
        return false;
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

void leaveOutEmulatedOpenGl()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qgetenv("TALVO_RENDERER") == "opengl"
        || qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION") || hasGraphicsDevice())
        return;
    // Qt reads the variable once, when it is first asked about OpenGL; programs started later must not inherit it.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv("QT_XCB_GL_INTEGRATION");
}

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
