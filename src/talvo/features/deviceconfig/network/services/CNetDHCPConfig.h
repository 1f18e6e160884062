#pragma once

#include <QWidget>

// A place kept for the DHCP settings, which have no record yet: an empty form.
class CNetDHCPConfig : public QWidget {
    Q_OBJECT

public:
    explicit CNetDHCPConfig(QWidget* parent = nullptr);

    void onEnableAllControl(bool enable);
};

// A place kept for the multicast settings, which have no record yet: an empty form.
class CNetMultiCast : public QWidget {
    Q_OBJECT

public:
    explicit CNetMultiCast(QWidget* parent = nullptr);

    void onEnableAllControl(bool enable);
};
