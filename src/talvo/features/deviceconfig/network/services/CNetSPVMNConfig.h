#pragma once

#include "ConfigPage.h"

// Registration with a video surveillance platform. The record's layout is not known here: the form binds nothing, and
// Apply sends the record back as it came.
class CNetSPVMNConfig : public ConfigPage<DCC_NET_SPVMN> {
    Q_OBJECT

public:
    explicit CNetSPVMNConfig(QWidget* parent = nullptr);
};
