/*
 * Keeps the panes in the order they were appended and shows either the first m_shownCount of them
 * or the enlarged one alone. Changes of count, mode or size all end in updateLayout(), which
 * places and hides the panes.
 */
#include "CVideoWindow.h"

#include "CVideoWidget.h"
#include "SplitLayout.h"

CVideoWindow::CVideoWindow(QWidget* parent)
    : QFrame(parent)
{
}

int CVideoWindow::appendWidget(CVideoWidget* pane)
{
    if (m_panes.contains(pane))
        return -1;
    pane->setParent(this);
    pane->hide();
    m_panes.append(pane);
    return m_panes.size() - 1;
}

CVideoWindow::ShowMode CVideoWindow::showMode() const
{
    if (m_enlarged)
        return Enlarged;
    return m_shownCount == 1 ? SinglePane : Grid;
}

CVideoWidget* CVideoWindow::getVideoWidget(int index) const
{
    // A negative index counts back from the last shown pane: with 4 shown, -1 gives pane 3, while
    // -5 becomes -1 and yields null.
    return index < m_shownCount ? m_panes.value(index < 0 ? index + m_shownCount : index) : nullptr;
}

void CVideoWindow::SetShowWndNum(int nNum)
{
    m_shownCount = qBound(0, nNum, m_panes.size());
    m_enlarged = nullptr;
    updateLayout();
}

void CVideoWindow::updateLayout()
{
    const QVector<QRect> cells = splitRects(m_shownCount, rect());
    for (int index = 0; index < m_panes.size(); ++index) {
        CVideoWidget* pane = m_panes.at(index);
        const bool shown = m_enlarged ? pane == m_enlarged : index < m_shownCount;
        if (shown)
            pane->setGeometry(m_enlarged ? rect() : cells.at(index));
        pane->setVisible(shown);
    }
}

void CVideoWindow::changeShowMode(void* hWnd)
{
    // A single pane already fills the window, so nothing is enlarged then. A handle that no shown
    // pane has leaves the grid as it is.
    if (showMode() != Grid) {
        m_enlarged = nullptr;
    } else {
        for (CVideoWidget* pane : m_panes.mid(0, m_shownCount)) {
            if (pane->GetFrameHWND() == hWnd)
                m_enlarged = pane;
        }
    }
    updateLayout();
}

void CVideoWindow::resizeEvent(QResizeEvent*)
{
    updateLayout();
}
