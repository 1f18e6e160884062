#pragma once

#include "ConfigPage.h"

// The FTP server that the device uploads its files to.
class CNetFTPConfig : public ConfigPage<DCC_NET_FTP> {
    Q_OBJECT

public:
    explicit CNetFTPConfig(QWidget* parent = nullptr);
};
