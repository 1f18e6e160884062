#include "CPlaybackSearchDevice.h"

#include "CDeviceTreeWidget.h"
#include "FancyMessageBox.h"

namespace {

constexpr int kMostChannels = 9;
constexpr int kSearchNumbers = 10;

} // namespace

CPlaybackSearchDevice::CPlaybackSearchDevice(QWidget* parent)
    : RecordSearchPanel(parent, DTT_PLAYBACK_DEVICE)
{
    setObjectName("PlaybackSearchDevice");
}

void CPlaybackSearchDevice::onSearch()
{
    bool downloading = false;
    emit isDownloading(downloading);
    if (downloading) {
        FancyMessageBox::showMessage(tr("Some record is downloading, please wait"));
        return;
    }
    if (!checkSpan())
        return;

    m_searchNumber = (m_searchNumber + 1) % kSearchNumbers;
    emit preSearchRecord();
    if (tree()->getSelectedChannels().size() <= kMostChannels)
        return tree()->onGetSelectedChannels();
    FancyMessageBox::showMessage(QStringLiteral("%1 %2")
                                     .arg(tr("the selected channel is too much, the selected channel cann't more the"))
                                     .arg(kMostChannels));
}

void CPlaybackSearchDevice::onGetedSearchedChannel(long deviceId, int channel)
{
    emit queryRecord(deviceId, channel, beginTime(), endTime(), recordType(), m_searchNumber);
}
