#pragma once

#include "CDropWidget.h"
#include "Ui_CRecordSettings.h"

#include <QMap>

#include <optional>

struct RecordSettings;

// Where this computer keeps its recordings, and at what time of day each window of the first live page records.
// The live page's record button switches the same plans, so Apply gives the windows only what the operator set on the
// page since the entry was shown; "All" stands for every window.
class CRecordSettings : public CDropWidget {
    Q_OBJECT

public:
    explicit CRecordSettings(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readRanges();
    void updateDiskInfo();
    void updateSettings();
    void updateWindows();
    void onCurrentWindow(int index);
    void onCheckEveryDay(bool checked);
    void onApply();
    void onDefault();

    std::optional<RecordSettings> editedSettings();
    int storeSetPlans();
    int storeSetPlan(int window, bool withPeriod);

    // A control counts as set once the operator has changed it, even back to what it showed.
    struct SetControls {
        bool enable = false;
        bool period = false; // either time
    };

    Ui_CRecordSettings m_ui;
    QMap<QString, QCheckBox*> m_disks; // by folder
    SetControls m_set;
};
