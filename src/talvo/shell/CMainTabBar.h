#pragma once

#include "CTitleBar.h"
#include "sTabInfo.h"

#include <QList>
#include <QMap>

class CMainTab;
class QButtonGroup;
class QHBoxLayout;

// The top bar of the main window: the logo, a tab for each open page, and the update, skin and about buttons.
// Tabs that do not fit wait in a menu.
class CMainTabBar : public CTitleBar {
    Q_OBJECT

public:
    explicit CMainTabBar(QWidget* parent);

    // `reset` also tells the page manager that the page is no longer in use.
    void closeTab(int id, bool reset);
    int tabCount() const { return m_tabs.size(); }
    bool hasTab(int id) const { return m_tabs.contains(id); }
    void setMaxWindow(bool max);

    // For tabs that are dragged between windows. The bar takes no drops unless it is set to.
    bool isDropOnMine() const { return m_dropOnMine; }
    void setDropOnMine(bool dropped) { m_dropOnMine = dropped; }
    bool dropedTab(int id);

    enum CloseScope { ThisWindow = 0, WholeProgram = 2 };
    void onCloseTalvoMainWidget(int scope, int = 0);

public slots:
    // Makes the tab current, also when it exists already. Answers its id, which is chosen here for -1.
    int addTab(const QString& tabName, const QIcon& icon = {}, bool bClose = false, QWidget* grabWidget = nullptr,
               int id = -1);
    // Emits nothing.
    void setCurrentIndex(int id);

    void onMinimal() override;
    void onMaxNormal(bool checked = false) override;
    void onClose() override;
    void onShowHidenTab();
    void onSkin();
    void onSelectSkin(const QString& name);
    void onUpdate();
    void onAbout();

signals:
    void selectedFunction(int id);
    void tabIsEmpty();
    void updateApp();
    void dropWidget(const sTabInfo& tab, int windowType);
    void closeTalvoMainWidget(int nType);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addLogo();
    void addButtons();
    void hideTitleButtons();
    QToolButton* addBarButton(const QString& name, const QString& picture, QSize size, int iconSize);

    void createTab(const sTabInfo& info);
    void onClosed(QToolButton* btn);
    void choose(int id);

    int capacity() const;
    void bringToFront(CMainTab* tab);
    void hideLastShown();
    void showLastHidden();
    void updateHiddenTabsButton();

    QButtonGroup* m_faces;
    QHBoxLayout* m_layout;
    QToolButton* m_hiddenTabsButton = nullptr;
    int m_tabWidth;
    int m_reservedWidth = 0; // for everything that is not a tab

    int m_nextId = 0;
    QMap<int, CMainTab*> m_tabs;
    QList<CMainTab*> m_shown;  // from left to right
    QList<CMainTab*> m_hidden; // in the order in which they were hidden

    bool m_dropOnMine = false;
};
