// The output windows of one network decoder, as a grid of labelled panes. A camera dragged onto a pane becomes that
// decoder channel's only source: the decoder's digital channel record is rewritten and stored at once.
#pragma once

#include <records/config/Channels.h>

#include <QFrame>

#include <memory>

class CDialogTitle;
class CMonitorToolBar;
class CVideoWnd;
class QCheckBox;
class QDropEvent;

class CDecoderDisplayBox : public QFrame {
    Q_OBJECT

public:
    explicit CDecoderDisplayBox(QWidget* parent = nullptr);
    ~CDecoderDisplayBox() override;

    // Reads the decoder and labels its windows; false, with a message, when there is nothing to show.
    bool setDecoder(long decoderId);
    // How many windows a decoder of so many channels shows.
    static int windowCount(int channels);
    // What window `w` of a decoder with `analog` analog channels shows, by the record.
    static QString labelOf(const DIGIT_CHANNEL_CONFIG_INFO& record, int analog, int w);

    CVideoWnd* panes() const { return m_videoWnd; }
    int shownWindows() const { return m_wndNum; }
    long decoder() const { return m_decoderId; }

public slots:
    void changePageNo(int n);
    void onSyncWndMode(bool on);
    void onRightMenu(void* /*handle*/) {}
    void onVideoClosed(const QString& text, void* handle);
    void onShowModeChanged(void* /*handle*/, int /*mode*/) {}
    // Binds channel `channel` of device `deviceId` to the decoder window of the pane.
    void onSetDigiChlCfg(void* handle, long deviceId, int channel);
    void onDropEvent(void* handle, QDropEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window manager's close only hides it: the panel keeps it for the next decoder.
    void closeEvent(QCloseEvent* event) override;

private:
    void showDigitalChannels(int analog);

    CDialogTitle* m_title;
    CVideoWnd* m_videoWnd;
    CMonitorToolBar* m_toolBar;
    QCheckBox* m_syncCheck;
    int m_wndNum = 1;
    long m_decoderId = 0;
    std::unique_ptr<DIGIT_CHANNEL_CONFIG_INFO> m_cfgBuffer;
};
