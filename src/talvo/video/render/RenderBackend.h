// Decides whether pictures are drawn by the graphics card or scaled on the processor.
#pragma once

enum class RenderBackend { OpenGl, Software };

// OpenGL where it runs on hardware: an emulated one is several times slower than scaling.
// The environment variable TALVO_RENDERER ("opengl" or "software") forces either.
RenderBackend chooseRenderBackend();

// To be called before the application object exists. Where no graphics card can be driven and OpenGL is not forced,
// keeps Qt from loading the emulated OpenGL, which it otherwise does for the first window.
void leaveOutEmulatedOpenGl();
