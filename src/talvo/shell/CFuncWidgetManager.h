#pragma once

#include "FunctionWidget.h"
#include "records/client/ClientRecords.h"

#include <QPointer>
#include <QSystemTrayIcon>

#include <array>
#include <functional>
#include <map>
#include <memory>

class CSearchDeviceThread;
class CTalvoMainWidget;
class QAction;
class QMenu;

// Creates each function page on its first request and hands the same one out from then on. It also keeps what the
// pages share: which live pages are in use, the tray icon and the LAN search thread.
class CFuncWidgetManager : public QObject {
    Q_OBJECT

public:
    using PageFactory = std::function<QWidget*()>;
    using PaneCounter = std::function<int(QWidget* livePage)>;

    static CFuncWidgetManager* Instance();
    // Deletes the pages that no window took and ends the search, so it comes before the facade's release.
    static void Uninstance();

    // To be called before the main window is built: an id without a factory gets no button and no tab.
    void registerPage(FunctionWidget id, PageFactory factory);
    void setPaneCounter(PaneCounter counter);
    bool hasPage(FunctionWidget id) const;

    // Null for an id without a factory. Asking for a live page marks it as in use.
    QWidget* getFuncWidget(FunctionWidget id);
    bool GetUserPower(FunctionWidget id) const;

    // The live pages in use; indexes count from 0.
    void resetFuncWidget(FunctionWidget id);
    int getUserfulFuncWidget(FunctionWidget id); // claims the first free one; -1 when there is none
    void SetRealPlayWidgetShowed(int index, bool shown) { m_livePageInUse.at(index) = shown; }
    bool IsRealPlayWidgetShowed(int index) const { return m_livePageInUse.at(index); }
    // Copies the pages in use and their pane counts into the runtime data.
    void noteLiveLayout();
    // Notes the layout, and writes it for the next run if the user's settings ask for that.
    void saveLiveLayout();

    CSearchDeviceThread* getSearchThread();
    int startSearchDevicesThread(int timeoutMs, tagHalden_SearchDeviceType type);

    int addTalvoMainWidget(CTalvoMainWidget* window);
    int closeAllSubTalvoMainWidget();

public slots:
    void onSetActionText(const QString& text);

signals:
    // From the tray icon.
    void setAlarmTipWidget();
    void closeAllWidget();
    void activated(QSystemTrayIcon::ActivationReason reason);

    // From a page that wants another one opened.
    void pageRequested(int id);

private:
    struct Page {
        PageFactory factory;
        QPointer<QWidget> widget; // belongs to the main window once that has shown it
    };

    CFuncWidgetManager();
    ~CFuncWidgetManager() override;

    void createTrayIcon();

    static CFuncWidgetManager* s_this;

    std::map<FunctionWidget, Page> m_pages;
    PaneCounter m_paneCounter;
    std::array<bool, kLivePageCount> m_livePageInUse{};
    QList<QPointer<CTalvoMainWidget>> m_detachedWindows;
    std::unique_ptr<QMenu> m_trayMenu;
    QAction* m_alarmTipAction = nullptr;
    CSearchDeviceThread* m_searchThread = nullptr;
};
