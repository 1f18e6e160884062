#pragma once

#include <QWidget>

// A place kept for settings that have no record yet: an empty form.
class NetPlaceholderPage : public QWidget {
    Q_OBJECT

public:
    void onEnableAllControl(bool enable);

protected:
    // The object name becomes "DeviceConfigWidget_" + className.
    NetPlaceholderPage(const QString& className, QWidget* parent);
};

class CNetDHCPConfig : public NetPlaceholderPage {
    Q_OBJECT

public:
    explicit CNetDHCPConfig(QWidget* parent = nullptr);
};

class CNetMultiCast : public NetPlaceholderPage {
    Q_OBJECT

public:
    explicit CNetMultiCast(QWidget* parent = nullptr);
};
