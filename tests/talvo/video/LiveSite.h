// The administrator logged in, and two simulated devices connected: a recorder of 64 channels whose main streams are
// red and whose extra streams are green, and a blue camera.
#pragma once

#include "CGlobalLogic.h"
#include "Interaction.h"
#include "VideoTesting.h"

#include <QTemporaryDir>

class LiveSite : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static CGlobalLogic* logic() { return CGlobalLogic::Instance(); }
    // The camera's section ends with those lines.
    void writeSite(bool cameraOnline, const QByteArray& cameraLines = {});
    // Stores a tour project whose first pane shows that channel; returns its id.
    static int addTourProject(const QString& name, int paneCount, long deviceId, int stayTime);

    QTemporaryDir home;
    long recorder = 0;
    long camera = 0;
    std::optional<Toasts> toasts;

private:
    void makeClip(const QString& colour);
};
