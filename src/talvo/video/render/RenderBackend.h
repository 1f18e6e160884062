// Decides whether pictures are drawn by the graphics card or scaled on the processor.
#pragma once

enum class RenderBackend { OpenGl, Software };

// OpenGL where it runs on hardware: an emulated one is several times slower than scaling.
// The environment variable TALVO_RENDERER ("opengl" or "software") forces either.
RenderBackend chooseRenderBackend();

// To be called once the application object exists, before its first window. Where no graphics card can be driven and
// OpenGL is not forced, has Qt settle for no OpenGL, so that it does not load the emulated one for the first window.
void leaveOutEmulatedOpenGl();
