#pragma once

#include <QStandardItemModel>

struct Halden_LanDeviceInfo;

// The table of the devices that the last search of the local network found.
class SearchResults {
public:
    SearchResults(const QString& cloudIdCaption, int vendorCapability);

    QStandardItemModel* model() { return &m_model; }

    void clear();
    void add(const Halden_LanDeviceInfo& found, int searchType);

private:
    const bool m_showsVendor;
    QStandardItemModel m_model;
};
