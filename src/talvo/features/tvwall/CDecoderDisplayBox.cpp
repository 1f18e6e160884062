/*
 * Shows the windows of one decoder and binds cameras to them. setDecoder reads the decoder and its
 * channel record into m_cfgBuffer, chooses a split and labels the panes. A drop goes from
 * eventFilter to onDropEvent, which finds device and channel, and on to onSetDigiChlCfg, which
 * reads the record again, replaces one channel's sources and saves it. Panes count analog channels
 * first and digital ones after them, while the record counts digital channels from 0, so a pane
 * number must be shifted before it indexes the record.
 */
#include "CDecoderDisplayBox.h"

#include "CDialogTitle.h"
#include "CGlobalLogic.h"
#include "CMonitorToolBar.h"
#include "CStyleManager.h"
#include "CVideoWnd.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "ItemModelDrag.h"
#include "ModelTypes.h"

#include <records/client/DeviceRecords.h>
#include <records/config/CommandIds.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGridLayout>

namespace {

constexpr int kMaximumPanes = 64;
constexpr int kPanesAtStart = 36;
constexpr int kTitleStyle = 6;
constexpr int kWholeDevice = -1;
constexpr int kNoFlag = -1;

const char* const kBarStyle = "background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(107, 107, "
                              "107, 255), stop:1 rgba(60, 60, 60, 255))";

char* bytesOf(DIGIT_CHANNEL_CONFIG_INFO* record)
{
    return reinterpret_cast<char*>(record);
}

} // namespace

CDecoderDisplayBox::CDecoderDisplayBox(QWidget* parent)
    : QFrame(parent)
    , m_title(new CDialogTitle(this))
    , m_videoWnd(new CVideoWnd(this))
    , m_toolBar(new CMonitorToolBar(this))
    , m_syncCheck(new QCheckBox(tr("SyncWndMode"), this))
    , m_cfgBuffer(std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>())
{
    setObjectName("CDecoderDisplayBox");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(1, 1, 1, 0);
    layout->setSpacing(0);

    m_title->setFixedHeight(20);
    m_title->initUI(CStyleManager::styleDir());
    m_title->setTitle({});
    m_title->hideMaxNormal();
    m_videoWnd->setEventFilter(this);
    m_videoWnd->Init(WND_TYPE_DECODER, kMaximumPanes, kTitleStyle);
    m_videoWnd->SetShowWndNum(kPanesAtStart);
    m_videoWnd->SetActiveWnd(0);
    m_videoWnd->setWndProportionEnable(true);
    m_syncCheck->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    layout->addWidget(m_title, 0, 0, 1, 2);
    layout->addWidget(m_videoWnd, 1, 0, 1, 2);
    layout->addWidget(m_toolBar, 2, 0);
    layout->addWidget(m_syncCheck, 2, 1);
    m_toolBar->hide();
    m_syncCheck->hide();

    // Qt::Window makes it a top-level window although it has a parent, which still deletes it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setStyleSheet("CDecoderDisplayBox{border:1px solid black;}");
    m_toolBar->setStyleSheet(QStringLiteral("CMonitorToolBar{%1}").arg(kBarStyle));
    m_syncCheck->setStyleSheet(
        QStringLiteral(
            "QCheckBox{%1; border-top:1px solid rgb(128,128,128); border-bottom:1px solid rgb(128,128,128);}")
            .arg(kBarStyle));

    connect(m_title, &CDialogTitle::closed, this, &QWidget::hide);
    connect(m_syncCheck, &QCheckBox::clicked, this, &CDecoderDisplayBox::onSyncWndMode);
    connect(m_videoWnd, &CVideoWnd::sig_OnRightMouseClick, this, &CDecoderDisplayBox::onRightMenu);
}

CDecoderDisplayBox::~CDecoderDisplayBox() = default;

int CDecoderDisplayBox::windowCount(int channels)
{
    // Checked from the largest down, and the first match wins: 12 channels fail 37, 26 and 17,
    // meet 10 and get 16 panes. In rising order, 40 channels would match the row for 2 and get 4
    // panes. More than 64 channels still give 64 panes, and 1 or 0 give 1.
    static constexpr std::pair<int, int> kSplits[] = {{37, 64}, {26, 36}, {17, 25}, {10, 16}, {9, 9}, {5, 8}, {2, 4}};
    for (const auto& [least, windows] : kSplits)
        if (channels >= least)
            return windows;
    return 1;
}

QString CDecoderDisplayBox::labelOf(const DIGIT_CHANNEL_CONFIG_INFO& record, int analog, int w)
{
    if (w < analog)
        return tr("Analog Channel");
    // With 4 analog channels, pane 6 is digital channel 2. The bound keeps a pane past the record
    // from reading outside the array.
    const int digital = w - analog;
    if (digital >= kConfigChannels)
        return tr("UnEnable");
    const tagHalden_NetDecorderChannelV3& channel = record.RemoteChannels.channels[digital];
    const bool enabled = channel.Enable & 1;
    if (enabled && channel.ConnectMode == CONNECT_SINGLE_LINK) {
        const tagHalden_NetDecorderConfigV3* source = records::currentSource(channel);
        if (!source || FixedText::read(source->Address).isEmpty())
            return tr("Not Configured");
        // RemoteChannel counts from 0 and the label from 1, so channel 2 reads as 3.
        return QStringLiteral("%1:%2").arg(FixedText::read(source->Address)).arg(source->RemoteChannel + 1);
    }
    // Reached by a channel that is off or not on a single link; for one that is on, a nonzero
    // CurrentConfig means a tour.
    return enabled && channel.CurrentConfig != 0 ? tr("Tour Configured") : tr("UnEnable");
}

bool CDecoderDisplayBox::setDecoder(long decoderId)
{
    m_decoderId = decoderId;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Halden_DeviceInfo decoder;
    if (logic->getDeviceInfo(m_decoderId, &decoder) != 1) {
        FancyMessageBox::showMessage(
            tr("The device's id is not existing!Please delete this PreProgram and add the device again!"));
        return false;
    }
    const int windows = windowCount(decoder.channelCount());
    // Read before the panes change, so a failure leaves the old split and labels in place.
    // kWholeDevice stands where onSetDigiChlCfg passes the number of one channel.
    if (logic->getDeviceConfig_By_Sync(m_decoderId, kWholeDevice, DCC_DIGITAL_CHANNEL, bytesOf(m_cfgBuffer.get()),
                                       sizeof(DIGIT_CHANNEL_CONFIG_INFO), kNoFlag)
        <= 0) {
        FancyMessageBox::showMessage(tr("Get digital channel config failed."));
        return false;
    }
    changePageNo(windows);
    for (int w = 0; w < windows; ++w)
        m_videoWnd->SetMessage(m_videoWnd->GetHWND(w), labelOf(*m_cfgBuffer, decoder.analogChannels, w));
    return true;
}

void CDecoderDisplayBox::changePageNo(int n)
{
    m_wndNum = n;
    // With syncing on, the decoder is asked first and the panes follow if it accepts. m_wndNum
    // keeps the wanted split either way, and onSyncWndMode sends it when the box is ticked.
    if (m_syncCheck->isChecked() && CGlobalLogic::Instance()->setDevScreenDiv(m_decoderId, n, 0) < 0) {
        FancyMessageBox::showMessage(tr("The configuration failed! May the device not support this split."));
        return;
    }
    m_videoWnd->SetShowWndNum(n);
}

void CDecoderDisplayBox::onSyncWndMode(bool on)
{
    if (!on)
        return;
    if (CGlobalLogic::Instance()->setDevScreenDiv(m_decoderId, m_wndNum, 0) >= 0)
        m_videoWnd->SetShowWndNum(m_wndNum);
    else
        FancyMessageBox::showMessage(tr("The configuration failed! May the device not support this split."));
}

void CDecoderDisplayBox::onVideoClosed(const QString& /*text*/, void* handle)
{
    m_videoWnd->updateWnd(handle);
}

bool CDecoderDisplayBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // winId() makes Qt give the pane a native window if it has none. Accepting the event is
        // what lets a drop follow: Qt sends none to a widget that refused the drag.
        if (auto* frame = qobject_cast<QWidget*>(watched))
            frame->winId();
        event->accept();
        return true;
    case QEvent::Drop:
        onDropEvent(watched, static_cast<QDropEvent*>(event));
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CDecoderDisplayBox::onDropEvent(void* handle, QDropEvent* event)
{
    // An IP camera stands for its channel 0, a channel node gives its owner and its own number,
    // and other cells are skipped. Several cells go to the same pane in turn, and each that
    // succeeds replaces the one before.
    for (const auto& cell : ItemModelDrag::cells(event->mimeData())) {
        long device = 0;
        int channel = 0;
        if (ItemModelDrag::number(cell, ROLE_TREE_DEVICE_TYPE) == DeviceClass::IpCamera) {
            device = static_cast<long>(ItemModelDrag::number(cell, ROLE_ID));
        } else if (ItemModelDrag::number(cell, ROLE_NODE_TYPE) == NODE_CHANNEL) {
            device = static_cast<long>(ItemModelDrag::number(cell, ROLE_OWNER_DEVICE));
            channel = static_cast<int>(ItemModelDrag::number(cell, ROLE_ID));
        } else {
            continue;
        }
        // Reports that nothing was moved, so the tree the drag came from does not remove its rows.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        onSetDigiChlCfg(handle, device, channel);
    }
}

void CDecoderDisplayBox::onSetDigiChlCfg(void* handle, long deviceId, int channel)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Halden_DeviceInfo decoder;
    logic->getDeviceInfo(m_decoderId, &decoder);
    const int window = m_videoWnd->IndexFromHandle(handle);
    if (window < 0 || window >= decoder.channelCount()) {
        FancyMessageBox::showMessage(tr("Set channel failed, check channel is exist."));
        return;
    }
    if (window < decoder.analogChannels) {
        FancyMessageBox::showMessage(tr("This channel is an analog channel."));
        return;
    }
    const int digital = window - decoder.analogChannels;
    // Reads the record afresh, so that the fields not set below go back as they were read.
    if (digital >= kConfigChannels
        || logic->getDeviceConfig_By_Sync(m_decoderId, digital, DCC_DIGITAL_CHANNEL, bytesOf(m_cfgBuffer.get()),
                                          sizeof(DIGIT_CHANNEL_CONFIG_INFO), kNoFlag)
               < 0) {
        FancyMessageBox::showMessage(tr("set channel failed"));
        return;
    }
    Halden_DeviceInfo camera;
    logic->getDeviceInfo(deviceId, &camera);
    if (camera.loginHandle <= 0) {
        FancyMessageBox::showMessage(tr("The device is not Online."));
        return;
    }
    // The source's analog channels can be bound, its digital ones cannot: with 4 analog channels,
    // 0 to 3 pass and 4 is refused.
    if (channel >= camera.analogChannels) {
        FancyMessageBox::showMessage(tr("Digital channel can not set."));
        return;
    }

    // The braces zero the fields that are not assigned. The record carries a copy of the camera's
    // address and login, so a later change of them does not reach it by itself.
    tagHalden_NetDecorderConfigV3 source{};
    source.Enable = 1;
    FixedText::write(source.UserName, FixedText::read(camera.userName));
    FixedText::write(source.Password, FixedText::read(camera.password));
    FixedText::write(source.Address, FixedText::read(camera.address));
    source.Port = camera.port;
    source.Protocol = camera.deviceType == VendorKind::Onvif ? SOURCE_ONVIF : SOURCE_PRIVATE;
    source.RemoteChannel = channel;
    FixedText::write(source.ConfigName, QStringLiteral("Auto"));
    source.DevType = camera.deviceClass == DeviceClass::IpCamera ? 0 : 1;
    source.StreamType = 0;

    tagHalden_NetDecorderChannelV3& block = m_cfgBuffer->RemoteChannels.channels[digital];
    block.CurrentConfig = 1;
    block.Enable = 1;
    block.TimeSyncEnable = 1;
    // Clears the old sources, so the new one in slot 0 is alone, also where several were set.
    std::fill(std::begin(block.Configs), std::end(block.Configs), tagHalden_NetDecorderConfigV3{});
    block.Configs[0] = source;

    if (logic->saveDeviceConfig_By_Sync(m_decoderId, digital, DCC_DIGITAL_CHANNEL, bytesOf(m_cfgBuffer.get()),
                                        sizeof(DIGIT_CHANNEL_CONFIG_INFO))
        < 0) {
        FancyMessageBox::showMessage(tr("set channel failed"));
        return;
    }
    // Relabelled once the save has succeeded; on failure the pane keeps its old text. The form is
    // the one labelOf uses.
    m_videoWnd->SetMessage(handle, QStringLiteral("%1:%2").arg(FixedText::read(camera.address)).arg(channel + 1));
}

void CDecoderDisplayBox::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}
