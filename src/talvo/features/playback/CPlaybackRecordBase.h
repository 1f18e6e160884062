#pragma once

#include <QList>
#include <QWidget>

// What the record list and the time line share: the playback page sends its commands to whichever of them is current.
// An index is that of a pane; a window is the page's base plus such an index.
class CPlaybackRecordBase : public QWidget {
public:
    CPlaybackRecordBase(int windowBaseIndex, QWidget* parent);

    int GetWindowBaseIndex() const { return m_base; }

    // Starts what the panel has chosen for the pane.
    virtual void onPlayRecord(int index) = 0;
    void onPlayOrPause(int index);
    void onPlaybackFasted(int index);
    void onPlaybackSlowed(int index);
    void StopPlayback(int window);
    void onNextFrame(int window);

protected:
    // The windows that a command for this one reaches, itself included.
    virtual QList<int> windowsWith(int window) const { return {window}; }

private:
    const int m_base;
};
