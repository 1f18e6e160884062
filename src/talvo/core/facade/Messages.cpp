// From the library's messages to the facade's signals. All of this runs on the library's threads.
#include "LibraryCalls.h"

#include "AlarmRules.h"
#include "ClientLog.h"
#include "PlaybackLog.h"
#include "QueueOrder.h"
#include "WindowKey.h"

#include <cstdint>
#include <cstring>

// The arguments of one callback, bundled for the dispatch methods. What a field means depends on
// the type and subCode of the message: result can be a window, a stream, a command or an error
// code. The pointers belong to the library, so anything needed after the callback has to be copied
// out of them.
struct LibraryMessage {
    int subCode;
    long device;
    int channel;
    int result;
    char* data1;
    char* data2;
    unsigned long length;

    // Some messages carry plain numbers in place of these.
    int number1() const { return static_cast<int>(reinterpret_cast<std::intptr_t>(data1)); }
    int number2() const { return static_cast<int>(reinterpret_cast<std::intptr_t>(data2)); }
    // The cast brings back a negative number carried in the unsigned field, which dispatchRealPlay
    // tests for.
    int lengthNumber() const { return static_cast<int>(length); }
    long position() const { return static_cast<long>(length); }

    // A copy of the record that data1 points to, or an empty one.
    template <typename Record>
    Record record() const
    {
        // Copying the bytes asks nothing of the alignment of data1, but it needs a full Record
        // behind the pointer and a type that may be copied bytewise.
        Record copy;
        if (data1)
            std::memcpy(&copy, data1, sizeof copy);
        return copy;
    }

    QVector<int> bitRates() const
    {
        // Holds kBitRateCount entries in either case: zeros when the message has no data.
        QVector<int> rates(kBitRateCount);
        if (data1)
            std::memcpy(rates.data(), data1, sizeof(int) * kBitRateCount);
        return rates;
    }
};

namespace {

// Compared with the result of a CFG_SAVED message, which carries the command that was saved.
constexpr int kOutputModeCommand = 42;

// Qt hands a string, byte array or vector to a receiver on another thread by sharing it, with a reference count that
// the thread sanitizer cannot see: the library thread's building of it, and its freeing when that thread lets go of it
// last, would look unordered with the receiver's reads. A signal that carries one is therefore emitted on the GUI
// thread, from a call that takes its arguments with it; on the GUI thread itself this emits at once.
template <typename Emit>
void emitOnGuiThread(CGlobalLogic* facade, Emit emitting)
{
    QMetaObject::invokeMethod(facade, QueueOrder::posted(std::move(emitting)));
}

// Copies up to the terminator or 255 bytes, whichever comes first, so a longer path is cut. Null
// gives an empty array.
QByteArray copyOfPath(const char* text)
{
    constexpr uint kMaxBytes = 255;
    return {text, static_cast<int>(qstrnlen(text, kMaxBytes))};
}

PlaybackLog::Source playbackSource(const LibraryMessage& message)
{
    // The length is no size in these messages: 0 stands for local playback and anything else for
    // playback from a device.
    return message.length == 0 ? PlaybackLog::LocalSource : PlaybackLog::DeviceSource;
}

int soundOperation(int result)
{
    // The result tells the new state of the sound: 0 is closed and 1 is open. Other values are
    // logged as Unknown.
    if (result == 0)
        return LogOperation::CloseSound;
    return result == 1 ? LogOperation::OpenSound : LogOperation::Unknown;
}

void logRemovedView(const tagHalden_ViewProjectInfo& view)
{
    const QString text = ClientLog::brief(viewLogText(FixedText::read(view.viewName)));
    ClientLog::write(ClientLog::operation(LogOperation::RemoveView, ClientLog::kNone, ClientLog::kNone, text));
}

} // namespace

// The library's single entry into the facade. It sorts messages by type, and the dispatch methods
// then sort them by subCode. Types and codes that are not listed are ignored.
void CGlobalLogic::ClientMsgCallback(tagHalden_MsgType type, int subCode, long deviceId, int channel, int result,
                                     char* data1, char* data2, unsigned long length, void* user)
{
    // The facade itself, handed to the library as user data in startLibrary.
    auto* facade = static_cast<CGlobalLogic*>(user);
    // What the library wrote before the message, such as a buffer that a signal below hands over by pointer, is there
    // for the receivers of its queued signals.
    QueueOrder::posting();
    const LibraryMessage message{subCode, deviceId, channel, result, data1, data2, length};
    switch (type) {
    case CLIENT_MSG_DEVICE:
        return facade->dispatchDevice(message);
    case CLIENT_MSG_REALPLAY:
        return facade->dispatchRealPlay(message);
    case CLIENT_MSG_PLAY:
        return facade->dispatchPlay(message);
    case CLIENT_MSG_CONFIG:
        return facade->dispatchConfig(message);
    case CLIENT_MSG_ALARM:
        return facade->dispatchAlarm(message);
    case CLIENT_MSG_TEXT:
        // The text is copied into the call here, on the library's thread, so the later signal does
        // not read data1.
        if (subCode == TEXT_NOTICE)
            emitOnGuiThread(facade, [facade, text = QString::fromUtf8(data1)] { emit facade->notice(text); });
        return;
    }
}

void CGlobalLogic::PlayEndCallBack(long window, long position, long time, void* user)
{
    auto* facade = static_cast<CGlobalLogic*>(user);
    QueueOrder::posting();
    emit facade->playbackTimePos(window, position, time);
    // The end of a playback arrives as a special position. It is sent out like any other, and the
    // playback log is told as well.
    if (position == kPlaybackEnded)
        facade->m_playbackLog->reachedEnd();
}

// Asks the library for the device's present data, since the message holds only its id. A device
// that is not found gives no signal.
void CGlobalLogic::emitDeviceInfo(long deviceId)
{
    Halden_DeviceInfo device;
    if (getDeviceInfo(deviceId, &device) > 0)
        emit updateDeviceInfo(device);
}

void CGlobalLogic::dispatchDevice(const LibraryMessage& m)
{
    switch (m.subCode) {
    case DEV_INFO_CHANGED:
        emitDeviceInfo(m.device);
        break;
    case DEV_LOGIN_RESULT:
        // Any positive result becomes Connected. Otherwise the code itself travels on as the
        // status, so -3 stays -3 and receivers can tell why the login failed.
        emit updateDeviceStatus(m.device, m.result > 0 ? DeviceStatus::Connected : m.result);
        emitDeviceInfo(m.device);
        break;
    case DEV_DISCONNECTED:
        emit updateDeviceStatus(m.device, DeviceStatus::Lost);
        break;
    case DEV_TALK_STARTED:
        // A plain call and not a signal, so the record is written on the library's thread.
        onUpdateTalkStatus(m.device, 1);
        break;
    case DEV_REBOOT_RESULT:
        emit notifyRebootResult(m.device, m.result);
        break;
    case DEV_TIME_RESULT:
        emit timeSyncResult(m.device, m.result);
        break;
    case DEV_LOG_RECORD:
        // A message without a record is dropped here. DEV_RECORD_FOUND below differs: it sends an
        // empty record, and the result with it.
        if (m.data1)
            emit deviceLogInfoSearch(m.record<Halden_LogInfo>(), m.result);
        break;
    case DEV_LOG_PAGE_STATE:
        emit emitLoginfoDeviceBtnState(m.device, m.channel, m.result);
        break;
    case DEV_RECORD_FOUND:
        emit recordSearched(m.device, m.channel, m.record<Halden_RecordInfo>(), m.result);
        break;
    case DEV_RECORD_STARTED:
        ClientLog::write(ClientLog::operation(LogOperation::StartRecord, m.device, m.channel));
        break;
    case DEV_RECORD_STOPPED:
        ClientLog::write(ClientLog::operation(LogOperation::StopRecord, m.device, m.channel));
        break;
    case DEV_AUTO_ADDRESS_RESULT:
        emit updateGetAutoGetAddressInfo(m.device, m.result);
        break;
    case DEV_MODIFY_IP_RESULT:
        emit updateModifyDeviceIPResult(m.device, m.result);
        emit updateModifyDeviceIPResultOnTableView(m.device, m.result);
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchRealPlay(const LibraryMessage& m)
{
    switch (m.subCode) {
    case RP_START_RESULT:
        // A negative length marks a failed start, whatever the result says. With length 0 the
        // result is the stream type that onUpdateRealPlayStatus looks for.
        emit updateRealPlayStatus(m.device, m.channel, m.lengthNumber() < 0 ? RealPlayStatus::Failed : m.result);
        break;
    case RP_STOPPED:
        emit updateRealPlayStatus(m.device, m.channel, RealPlayStatus::Stopped);
        break;
    case RP_CLOSED_BY_DISCONNECT:
        // Here the result is the window and the length is the stream type, both needed to start
        // the preview again when the device returns.
        emit closeVideoByDeviceDisConnect(m.device, m.channel, m.result, m.lengthNumber());
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchPlay(const LibraryMessage& m)
{
    switch (m.subCode) {
    case PLAY_OPEN_RESULT:
        // Device and channel are packed into one key for this signal, while the fisheye signal
        // takes them apart.
        emit showVideoRsp(m.result, WindowKey::pack(m.device, m.channel));
        emit showFishEyeEnable(m.result, m.device, m.channel);
        break;
    case PLAY_CLOSE_RESULT:
        emit closeVideoRsp(m.result);
        emit showFishEyeEnable(m.result, m.device, m.channel);
        break;
    case PLAY_CAPTURE:
        dispatchCapture(m);
        break;
    case PLAY_RECORD_STATUS:
        // Only whether data1 is null counts here. It is a flag and is not read as an address. The
        // inverted message below gives the same flag the opposite meaning.
        emit updateRecordStatus(m.device, m.channel, m.result, m.data1 != nullptr);
        break;
    case PLAY_RECORD_STATUS_INVERTED:
        emit updateRecordStatus(m.device, m.channel, m.result, m.data1 == nullptr);
        break;
    case PLAY_RESOLUTION_CHANGED:
        emit resolutionChanged(static_cast<int>(m.device), m.channel, m.result);
        break;
    case PLAY_PLAYBACK_OPEN_RESULT:
        emit openPlaybackRsp(m.result, WindowKey::pack(m.device, m.channel));
        break;
    case PLAY_PLAYBACK_CLOSE_RESULT:
        emit closePlayBackRsp(m.result);
        break;
    case PLAY_DOWNLOAD_POS:
        // The captures copy all that the signal needs while the library's buffers are still there.
        // Capturing the message itself would leave the posted call with a dangling reference.
        emitOnGuiThread(this, [this, device = m.device, channel = m.channel, handle = m.result,
                               name = copyOfPath(m.data1), path = copyOfPath(m.data2), position = m.position()] {
            emit updateDownloadFilesPos(device, channel, handle, name, path, position);
        });
        break;
    case PLAY_DOWNLOAD_BY_TIME_POS:
        // The path goes before the name in this signal, the reverse of updateDownloadFilesPos, and
        // both are strings without the limit of 255 bytes.
        emitOnGuiThread(this, [this, device = m.device, channel = m.channel, handle = m.result,
                               path = QString::fromUtf8(m.data2), name = QString::fromUtf8(m.data1),
                               position = m.position()] {
            emit downloadByTimePosChanged(device, channel, handle, path, name, position);
        });
        break;
    case PLAY_DOWNLOAD_STATE:
        emitOnGuiThread(this, [this, device = m.device, channel = m.channel, name = copyOfPath(m.data1),
                               state = m.result] { emit updateDownloadFileState(device, channel, name, state); });
        break;
    case PLAY_DOWNLOAD_BY_TIME_STATE:
        emitOnGuiThread(this, [this, device = m.device, channel = m.channel, name = QString::fromUtf8(m.data1),
                               state = m.result] { emit downloadByTimeState(device, channel, name, state); });
        break;
    case PLAY_PLAYBACK_STATE:
        m_playbackLog->setSource(playbackSource(m));
        break;
    case PLAY_PLAYBACK_STOPPED:
        // A result other than 0 means stopped for this signal, and the next one gets the opposite:
        // result 1 sends true here and false there.
        emit playbackStoped(m.result != 0, m.device, m.channel, m.number2());
        emit emitChangedPausedStyle(m.result == 0);
        m_playbackLog->updatePlaybackState(m.device, m.channel, m.result, m.lengthNumber());
        m_playbackLog->setSource(playbackSource(m));
        break;
    case PLAY_PLAYBACK_SPEED:
        // Both signals carry the same speed, because the message does not tell whether it rose or
        // fell.
        emit playbackFastedSpeed(m.result);
        emit playbackSlowedSpeed(m.result);
        break;
    case PLAY_TOUR_WINDOW_MODE:
        // The project is copied before the call is posted, and onTourStep then runs on the GUI
        // thread. Without data no page is replaced, though the window mode may still be announced.
        if (m.data1)
            QMetaObject::invokeMethod(
                this, QueueOrder::posted([this, firstWindow = m.number2(), shown = m.record<tagHalden_ProjectInfo>()] {
                    onTourStep(firstWindow, shown);
                }));
        if (tourPage())
            emit tourChangeWindowMode(m.result);
        break;
    case PLAY_PTZ_RESULT:
        // Logged whether or not the command succeeded. The answer itself goes out in the signal,
        // with the number from data2 ahead of the one from data1.
        ClientLog::writeWindowOperation(LogOperation::PtzControl, m.device, m.channel);
        emit ptzControlAnswered(m.number2(), m.number1(), m.result);
        break;
    case PLAY_SOUND_RESULT:
        ClientLog::writeWindowOperation(soundOperation(m.result), m.device, m.channel);
        break;
    case PLAY_COLOR_RESULT:
        ClientLog::writeWindowOperation(LogOperation::ChangeVideoColor, m.device, m.channel);
        break;
    case PLAY_LOGIN_DONE:
        updateLoginLogInfo();
        break;
    case PLAY_VIEW_REMOVED:
        // A message without data still leaves a record, with the text made from an empty view.
        logRemovedView(m.record<tagHalden_ViewProjectInfo>());
        break;
    case PLAY_VIDEO_PICTURE:
        // The byte array takes its own copy of the picture, so the library's buffer is not needed
        // once the callback returns. Here data2 is a plain number.
        emitOnGuiThread(this,
                        [this, device = static_cast<int>(m.device), picture = QByteArray(m.data1, m.lengthNumber()),
                         length = m.length, channel = m.channel, extra = m.number2(), result = m.result] {
                            emit showVideoPicture(device, picture, length, channel, extra, result);
                        });
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchCapture(const LibraryMessage& m)
{
    // A capture without a path has failed, and the operator is told so instead of any of the
    // signals below.
    if (!m.data1)
        return emitOnGuiThread(this, [this] { emit notice(tr("Capture Failed!")); });
    emitOnGuiThread(this, [this, device = m.device, channel = m.channel, result = m.result,
                           path = QString::fromUtf8(m.data1), byPlate = m.length != 0] {
        // A result of 0 or more is an ordinary capture. A negative one marks a special source,
        // which the length tells apart: -1 with length 0 is by device configuration, and -1 with
        // length 1 is by plate.
        if (result >= 0)
            emit capturePicture(device, channel, result, path);
        else if (!byPlate)
            emit capturePictureByDeviceConfig(device, channel, result, path);
        else
            emit capturePictureByPlateFunction(device, channel, result, path);
    });
}

void CGlobalLogic::dispatchConfig(const LibraryMessage& m)
{
    switch (m.subCode) {
    case CFG_GOT:
        // The configuration goes out as the library's own pointer, not as a copy. The call to
        // QueueOrder::posting in the callback is there for such buffers.
        emit deviceConfigUpdated(m.device, m.channel, m.result, m.data1, m.number2(), m.lengthNumber());
        break;
    case CFG_SAVED:
        // Saving the output mode sends two signals, the special one first and then the general one
        // that every save sends.
        if (m.result == kOutputModeCommand)
            emit outputModeConfigChanged(m.device, m.channel);
        emit deviceConfigSaved(m.device, m.channel, m.result, m.number1());
        break;
    case CFG_QUALIFIED_RATE:
        // The stream is in the length here. In the next message it is in the result, and the
        // length holds the current rate, so the two cannot share one reading.
        emitOnGuiThread(this, [this, device = m.device, channel = m.channel, stream = m.lengthNumber(),
                               rates = m.bitRates()] { emit getQualifiedRate(device, channel, stream, rates); });
        break;
    case CFG_BITRATE_VALUE:
        emitOnGuiThread(this, [this, device = m.device, channel = m.channel, stream = m.result, rates = m.bitRates(),
                               current = m.lengthNumber()] {
            emit deviceConfigGetEncodeBitRateValue(device, channel, stream, rates, current);
        });
        break;
    case CFG_CHANNEL_NAMES:
        emit updateChannelNames(m.device, m.data1, m.result);
        break;
    case CFG_DECODER_STATUS:
        emit updateDecoderStatus(m.device, m.data1, m.result);
        break;
    case CFG_FISHEYE:
        // The length is the switch, and any value but 0 means enabled.
        emit updateFishEyeEnable(m.device, m.length != 0, m.channel, m.result);
        break;
    case CFG_UPGRADE_PROGRESS:
        // A special channel value marks progress of a batch upgrade. Both signals take the same
        // arguments, so only the receivers differ.
        if (m.channel == kBatchUpgradeChannel)
            emit updateDeviceBatchUpgradeProgress(m.device, m.position(), m.channel, m.result, m.number1(),
                                                  m.number2());
        else
            emit updateDeviceUpgradeProgress(m.device, m.position(), m.channel, m.result, m.number1(), m.number2());
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchAlarm(const LibraryMessage& m)
{
    const AlarmRule* rule = findAlarmRule(m.subCode);
    // Alarms that are unknown or switched off end here, before anything is built or queued. The
    // switches are read on the library's thread, which is why the constructor loads the settings
    // before it starts the library.
    if (!rule || !rule->isEnabled())
        return;

    Halden_LogInfo alarm;
    alarm.logType = LogType::Alarm;
    alarm.subType = m.subCode;
    // The result holds seconds since 1970 in 32 bits. Read as unsigned, times after January 2038
    // stay right: -2147483648 becomes 2147483648 and not a date in 1901.
    ClientLog::setTime(alarm, QDateTime::fromSecsSinceEpoch(static_cast<quint32>(m.result)));
    alarm.deviceId = m.device;
    alarm.channel = m.channel;
    alarm.spareId = ClientLog::kNone;
    alarm.status = m.number1();
    // Logging and sound follow in onAlarmInfo, which the constructor connects to this signal so
    // that they happen on the GUI thread.
    emit alarmInfo(alarm);
}
