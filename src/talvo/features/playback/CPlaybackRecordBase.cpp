/*
 * Passes playback commands on to CGlobalLogic, once for each window that windowsWith() names. A
 * derived class can override that method to make one command reach several windows.
 */
#include "CPlaybackRecordBase.h"

#include "CGlobalLogic.h"

namespace {

// Takes the command as a member function pointer, so that one loop serves every command without an
// argument of its own.
void command(int (CGlobalLogic::*call)(int window), const QList<int>& windows)
{
    for (const int window : windows)
        std::invoke(call, CGlobalLogic::Instance(), window);
}

} // namespace

CPlaybackRecordBase::CPlaybackRecordBase(int windowBaseIndex, QWidget* parent)
    : QWidget(parent)
    , m_base(windowBaseIndex)
{
}

// The library only toggles, so a window that is already as this one will be is left alone.
void CPlaybackRecordBase::onPlayOrPause(int index)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Read once before the loop, since toggling this window may change its status. If it plays
    // while another one is paused, only the playing ones are toggled.
    const int status = logic->getPlaybackStaus(m_base + index);
    for (const int window : windowsWith(m_base + index)) {
        if (logic->getPlaybackStaus(window) == status)
            logic->pausePlaybackByWnd(window);
    }
}

void CPlaybackRecordBase::onPlaybackFasted(int index)
{
    // The pane's index needs the base added; StopPlayback() and onNextFrame() get a window number
    // that already contains it.
    command(&CGlobalLogic::fastPlaybackByWnd, windowsWith(m_base + index));
}

void CPlaybackRecordBase::onPlaybackSlowed(int index)
{
    command(&CGlobalLogic::slowPlaybackByWnd, windowsWith(m_base + index));
}

void CPlaybackRecordBase::StopPlayback(int window)
{
    command(&CGlobalLogic::stopPlaybackByWnd, windowsWith(window));
}

void CPlaybackRecordBase::onNextFrame(int window)
{
    command(&CGlobalLogic::playbackNextFrame, windowsWith(window));
}
