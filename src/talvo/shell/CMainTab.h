#pragma once

#include "sTabInfo.h"

#include <QWidget>

class QToolButton;

// One tab of the main tab bar: a checkable face, and a close button that shows under the mouse.
class CMainTab : public QWidget {
    Q_OBJECT

public:
    explicit CMainTab(QWidget* parent);

    void setTabInfo(const sTabInfo& info, int = 0);
    sTabInfo tabInfo() const { return m_info; }
    QToolButton* button() const { return m_face; }
    void setChecked(bool checked);

public slots:
    void onClosed();

signals:
    void clicked(bool checked);
    void closed(QToolButton* face);
    void dropWidget(const sTabInfo& tab, int windowType);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_face;
    QToolButton* m_closeButton;
    sTabInfo m_info;
};
