#pragma once

#include "CTalvoMainBackWidget.h"
#include "FunctionWidget.h"
#include "sTabInfo.h"

#include <QMap>
#include <QSystemTrayIcon>

class CHomeWidget;
class CMainTabBar;
class QStackedLayout;

// The main window: the tab bar over the stack of function pages, with the home page as the first, fixed tab.
class CTalvoMainWidget : public CTalvoMainBackWidget {
    Q_OBJECT

public:
    enum CloseAnswer { CloseUnasked = 0, StayOpen = 1, CloseConfirmed = 2 };

    explicit CTalvoMainWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                              Talvo_MainWidgetType type = MWT_MAIN);
    ~CTalvoMainWidget() override;

    Talvo_MainWidgetType getCurrentWidgetType() const { return m_type; }

    // Registers a tab; only a registered page can be opened.
    int addFunction(FunctionWidget id, const QString& title, const QIcon& icon, bool addNow, bool closable, int = 0);
    // Takes over a tab of another window.
    void addFunctionWidget(const sTabInfo& tab);

    // The first showing, in the state that the settings keep.
    void showWndStatus(int state);
    // Asks the operator; a CloseAnswer.
    int isMainWidgetAndNeedClose();

public slots:
    // Opens a page, if the user has the right. True when it is the current page now.
    bool onSelectedFuction(int id);
    void onCommand(int command);
    void onDropWidget(const sTabInfo& tab, int type);
    void onWidgetRemoved(int stackIndex);
    void OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason);
    void onConfig(long deviceId);

signals:
    // The device configuration page has been opened for this device.
    void configureDevice(long deviceId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void setuiByOEM();
    void showPage(const sTabInfo& tab);

    Talvo_MainWidgetType m_type;
    CMainTabBar* m_tabBar;
    QStackedLayout* m_stack;
    CHomeWidget* m_home;
    QMap<int, sTabInfo> m_tabs;
    QList<int> m_stackedIds; // the tab of each page in the stack
};

// Opens the pages that a new installation is set up with, the live page last.
void parse_show_functon_widget(CTalvoMainWidget* mainWindow);
