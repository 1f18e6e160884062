#pragma once

#include <QTabWidget>

// A tab widget that hands out its tab bar.
class CTabWidget : public QTabWidget {
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;

    QTabBar* getTabBar() const { return tabBar(); }
};
