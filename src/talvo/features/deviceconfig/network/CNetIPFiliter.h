#pragma once

#include "ConfigPage.h"

class CMyIpAddrEdit;
class QStandardItemModel;
class QTableView;

// The device's IP filter: on or off, and its black and white lists of up to 64 addresses each. The lists are edited
// in a copy, which Apply saves.
class CNetIPFiliter : public ConfigPage<DCC_NET_IP_FILTER> {
    Q_OBJECT

public:
    explicit CNetIPFiliter(QWidget* parent = nullptr);

private:
    void onCurrentChangedIndexRestrictType(int index);
    void onAddIPAddress();
    void onDeleteIPAddress();

    void fill() override;
    bool store() override;

    NetworkIPv4 (&shownList())[64];
    void showList();
    void appendRow(quint32 address);
    void storeShownList();
    bool mayBlock(quint32 address) const;

    tagHalden_NetIPFilterConfig m_lists{};
    QComboBox* m_restrictType;
    CMyIpAddrEdit* m_address;
    QTableView* m_table;
    QStandardItemModel* m_model;
};
