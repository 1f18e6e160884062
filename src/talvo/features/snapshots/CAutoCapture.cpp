/*
 * Captures each playing window whenever a timer fires, and builds the path for each picture.
 * Instance() creates the one object on first use, onAutoCapture() starts or stops its timer, and
 * each timeout runs captureLiveWindows().
 */
#include "CAutoCapture.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "FixedText.h"

#include <QFile>

#include <climits>

namespace {

// QTimer counts milliseconds in an int, so 2147483 seconds is the longest period that doesn't
// overflow.
constexpr int kLongestPeriodSeconds = INT_MAX / 1000;

void captureLiveWindows()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    for (const REAL_PLAY_INFO& playing : CGlobalData::Instance()->GetRealPlayingList()) {
        Halden_DeviceInfo device;
        logic->getDeviceInfo(playing.deviceId, &device);
        const QString path = CAutoCapture::GetFileFullName(FixedText::read(device.deviceName), playing.channel);
        logic->captureByWnd(playing.window, 0, QFile::encodeName(path).constData());
    }
}

} // namespace

CAutoCapture* CAutoCapture::m_pInstance = nullptr;

CAutoCapture::CAutoCapture()
{
    connect(&m_timer, &QTimer::timeout, this, captureLiveWindows);
}

CAutoCapture* CAutoCapture::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CAutoCapture;
    return m_pInstance;
}

void CAutoCapture::UnInstance()
{
    // The pointer is null before the destructor runs, and a later Instance() creates a new object
    // whose timer is stopped.
    delete std::exchange(m_pInstance, nullptr);
}

QString CAutoCapture::GetFileFullName(QString deviceName, int channel)
{
    // A device's name must not lead out of the snapshot folder.
    deviceName.replace('/', '_').replace('\\', '_');
    // One arg() call fills all places in a single pass, so a %1 inside a device name stays as it
    // is. Channel 0 of a device named Gate goes to the folder Gate_1.
    return QStringLiteral("%1/%2_%3/%4.bmp")
        .arg(CGlobalLogic::Instance()->getCapturePath(), deviceName, QString::number(channel + 1),
             QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz"));
}

void CAutoCapture::onAutoCapture(bool enable, int seconds)
{
    m_timer.stop();
    // A period of 0 in a hand-edited settings file would fill the disk.
    if (enable)
        m_timer.start(std::chrono::seconds(qBound(1, seconds, kLongestPeriodSeconds)));
}
