// The whole program for a benchmark: on a screen and in a data folder of its own, logged in, its first live page open.
#pragma once

#include "LoggedInRun.h"
#include "PrivateDisplay.h"
#include "Program.h"
#include "RenderBackend.h"
#include "TestHome.h"

#include <QApplication>

#include <chrono>
#include <optional>

class CRealPlayWidget;
class CVideoFrame;

class WholeProgram {
public:
    WholeProgram(int& argc, char** argv, const QString& site, int panes);

    // Gives the site file this text; the simulated devices follow a moment later.
    static void writeSite(const QString& site);
    static void runEventLoop(std::chrono::milliseconds duration);
    // The id of the stored device of that name, once it is logged in.
    static long connectedDevice(const char* name);

    CRealPlayWidget& livePage() const { return *m_page; }
    QList<CVideoFrame*> frames() const { return m_frames; }
    // Waits until each pane has drawn so many more pictures; false when one does not.
    bool everyPaneDraws(qulonglong pictures) const;

private:
    TestHome m_home;
    PrivateDisplay m_display;
    QApplication m_application;
    std::optional<Program> m_program;
    std::optional<LoggedInRun> m_run;
    CRealPlayWidget* m_page = nullptr;
    QList<CVideoFrame*> m_frames;
};

// The memory that the process has in RAM now.
double residentMegabytes();

// Counts what panes draw from now on.
class PictureCount {
public:
    explicit PictureCount(const QList<CVideoFrame*>& frames);

    qulonglong ofSlowestPane() const;

private:
    QHash<const CVideoFrame*, qulonglong> m_drawnBefore;
};
