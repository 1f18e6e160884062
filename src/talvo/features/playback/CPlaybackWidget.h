/*
 * Declares the playback page, which owns a run of windows starting at a fixed base number. Public
 * slots serve callers outside the page, while the private handlers are reached through signals and
 * from one another.
 */
#pragma once

#include "CDropWidget.h"
#include "ClientMetaTypes.h"

#include <QDateTime>
#include <QHash>

class CDisplayWidget;
class CPlaybackRecordBase;
class CPlaybackRecordList;
class CPlaybackRecordTime;
class CPlaybackSearchDevice;
class CPlaybackSearchLocal;
class CPlaybackToolBtnPanel;
class QSlider;
class QToolButton;
class RecordResultQueue;

// The playback page. It keeps no recordings: it passes commands to the current record panel or the facade, and the
// facade's reports to the panes, the tool strip, the slider and the time line.
class CPlaybackWidget : public CDropWidget {
    Q_OBJECT

public:
    CPlaybackWidget(QWidget* parent, int baseWindow);

    int GetBaseWndID() const { return m_base; }
    // A number below the base becomes the base, so activeIndex() cannot turn negative: with a base
    // of 16, a call with 3 gives 16.
    void SetActiveWndNo(int window) { m_activeWindow = std::max(window, m_base); }
    int GetActiveWndNo() const { return m_activeWindow; }

public slots:
    void onOpenFile();
    void onPlayLocalFile(const QString& path);
    void onNextFrame();
    void onPreFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLayout();
    void connectSearches();
    void connectRecordPanels();
    void connectToolStrip();
    void connectFacade();

    void onSearchRecord_CloseAllPlayBack();
    void onQueryDeviceRecord(long deviceId, int channel, const QDateTime& begin, const QDateTime& end, int recordType,
                             int searchNumber);
    void onToggleRecordPanelType(int type);
    void onToggleRecordPannel(bool shown);

    void onPlayOrPause();
    void onStopBtnClicked();
    void onSlowBtnClicked();
    void onFastBtnClicked();
    void onPlaybackRecordsByFile(const QList<Halden_RecordInfo>& records);
    void onPlaybackAlarmRecord(const Halden_RecordInfo& record);
    void onPlaybackRecordsByTime(int index, const QList<Halden_RecordInfo>& records, const QDateTime& start);
    // Returns whether playback began. Without a start time an invalid QDateTime is passed on.
    bool startPlayback(int window, const QList<Halden_RecordInfo>& records, const QDateTime& start = {});
    void onSeek(int position);

    int activeIndex() const { return m_activeWindow - m_base; }
    // Takes a pane index from 0, not a window number.
    void onActiveWnd(int index);
    void onRowChosen(int row);
    void onPlayTimeChanged(long window, long position, long time);
    void onClosed(int window);
    void showActiveState();

    const int m_base;
    int m_activeWindow;
    // An entry appears with the first time report or an accepted seek and goes when the window
    // closes; a missing one reads as 0.
    QHash<int, int> m_positions; // thousandths, by window

    CDisplayWidget* m_grid;
    QSlider* m_slider;
    CPlaybackToolBtnPanel* m_strip;
    QToolButton* m_panelToggle;
    CPlaybackRecordList* m_list;
    CPlaybackRecordTime* m_timeLine;
    // Points to m_list or m_timeLine, never null. It must stay declared after m_list, from which
    // the constructor initialises it.
    CPlaybackRecordBase* m_currentPanel;
    CPlaybackSearchDevice* m_deviceSearch;
    CPlaybackSearchLocal* m_localSearch;
    RecordResultQueue* m_results;
};
