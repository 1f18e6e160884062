#pragma once

#include "DeviceTreeType.h"
#include "RecordPanelType.h"

#include <QDateTime>
#include <QWidget>

class CDeviceTreeWidget;
class QComboBox;
class QDateTimeEdit;

// The form of both record searches: the tree of channels to check, a record type, a span of time and "Search".
class RecordSearchPanel : public QWidget {
    Q_OBJECT

public:
    QDateTime beginTime() const;
    QDateTime endTime() const;
    int recordType() const;
    // "All" for a code that is no RecordType.
    void setCurrentRecordType(int code);

public slots:
    virtual void onSearch() = 0;
    void onChangeRecordPannelType(int type);

signals:
    // A search begins, and the results of the last one must go.
    void preSearchRecord();
    void noticeHasSelectedChannels(bool selected);

protected:
    RecordSearchPanel(QWidget* parent, DeviceTreeType treeType);

    // Tells the operator when the span cannot be searched.
    bool checkSpan();
    CDeviceTreeWidget* tree() const { return m_tree; }
    // Asks for the recordings of one checked channel.
    virtual void onGetedSearchedChannel(long deviceId, int channel) = 0;

private:
    CDeviceTreeWidget* m_tree;
    QComboBox* m_type;
    QDateTimeEdit* m_begin;
    QDateTimeEdit* m_end;
    int m_panelType = RECORD_PANEL_LIST;
};
