#pragma once

#include "LogTab.h"

#include <QMap>

#include <optional>
#include <tuple>

// The log that a device keeps. The client library remembers which page is shown, so the pages can be turned only
// while the controls show the filter of the last search.
class CLogInfoDevice : public LogTab {
    Q_OBJECT

public:
    explicit CLogInfoDevice(QWidget* parent = nullptr);

    // The names to choose from, by id. The chosen device stays chosen; when it is gone, so are its records.
    void setDevices(const QMap<long, QString>& devices);

private:
    using Filter = std::tuple<QDateTime, QDateTime, int, QVariant>; // begin, end, type, device id

    void query(int direction) override;
    void onDeviceLogInfoSearch(const Halden_LogInfo& record, int result);
    void onSetBtnState(long deviceId, int previous, int next);
    Filter filter() const;
    void updatePaging();

    QComboBox* m_type;
    QComboBox* m_device;
    std::optional<Filter> m_searched;
    bool m_hasPrevious = false;
    bool m_hasNext = false;
};
