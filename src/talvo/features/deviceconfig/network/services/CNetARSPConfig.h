#pragma once

#include "ConfigPage.h"

class EntryChooser;

// The device's registration with an address service, for each of the services that the device offers.
class CNetARSPConfig : public ConfigPage<DCC_NET_ARSP> {
    Q_OBJECT

public:
    explicit CNetARSPConfig(QWidget* parent = nullptr);

private:
    void fill() override;

    EntryChooser* m_type;
};
