#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLayout;
class QToolButton;

// A date field for the strip, which has none at present.
class CPlaybacktoolDate : public QWidget {
public:
    explicit CPlaybacktoolDate(QWidget* parent);
};

// The strip under the playback panes. It decides nothing: its buttons emit signals, and the page sets their look.
class CPlaybackToolBtnPanel : public QWidget {
    Q_OBJECT

public:
    explicit CPlaybackToolBtnPanel(QWidget* parent);

    // A RecordPanelType.
    void setModeIndex(int index);

public slots:
    void onPlayOrPauseState(bool offersPause);
    // A button looks plain at any speed code that is not one of its own.
    void onSlowedSpeed(int code);
    void onFastedSpeed(int code);

signals:
    void playOrPause();
    void stop();
    void slow();
    void fast();
    void openFile();
    void emitChangeRecordPanelType(int type);
    void changeSynPlayState(int checkState);
    void changeWindowMode(int paneCount);
    void emitMaximizeWindow(bool maximize);

private:
    QWidget* createTransport();
    QLayout* createWindowModes();
    void onPlayModeChanged(int index);

    QComboBox* m_mode;
    QCheckBox* m_syncPlay;
    QToolButton* m_play;
    QToolButton* m_slow;
    QToolButton* m_fast;
};
