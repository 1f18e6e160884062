// One page of panes: lays out the first few in their split, and enlarges one of them over the whole page.
#pragma once

#include <QFrame>
#include <QList>

class CVideoWidget;

class CVideoWindow : public QFrame {
    Q_OBJECT

public:
    enum ShowMode { Grid, SinglePane, Enlarged };

    explicit CVideoWindow(QWidget* parent);

    // Takes the pane as a child, hidden until the split reaches it. Returns its index, or -1 if it was there already.
    int appendWidget(CVideoWidget* pane);
    const QList<CVideoWidget*>& panes() const { return m_panes; }
    int wndCount() const { return m_panes.size(); }
    int showWndNum() const { return m_shownCount; }
    ShowMode showMode() const;
    CVideoWidget* enlargedPane() const { return m_enlarged; }
    // One of the shown panes, or null; a negative index counts back from the last.
    CVideoWidget* getVideoWidget(int index) const;

public slots:
    // Also ends an enlargement.
    void SetShowWndNum(int nNum);
    void updateLayout();
    // Enlarges the pane with that render handle, or returns to the split.
    void changeShowMode(void* hWnd);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<CVideoWidget*> m_panes;
    int m_shownCount = 0;
    CVideoWidget* m_enlarged = nullptr;
};
