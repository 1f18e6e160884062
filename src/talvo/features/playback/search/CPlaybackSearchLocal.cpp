#include "CPlaybackSearchLocal.h"

#include "CDeviceTreeWidget.h"

CPlaybackSearchLocal::CPlaybackSearchLocal(QWidget* parent)
    : RecordSearchPanel(parent, DTT_PLAYBACK_LOCAL)
{
    setObjectName("PlaybackSearchLocal");
}

void CPlaybackSearchLocal::onSearch()
{
    if (!checkSpan())
        return;
    emit preSearchRecord();
    tree()->onGetSelectedChannels();
}

void CPlaybackSearchLocal::onGetedSearchedChannel(long deviceId, int channel)
{
    emit queryRecord(deviceId, channel, beginTime(), endTime(), recordType());
}
