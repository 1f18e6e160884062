#pragma once

#include "CDropWidget.h"
#include "Ui_CRecordSettings.h"

#include <QMap>

#include <optional>

struct RecordSettings;

// Where this computer keeps its recordings, and at what time of day each window of the first live page records.
// The live page's record button switches the same plans; Apply stores the one shown, and "All" stands for every window.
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
    int storePlans();
    int storePlan(int window, bool withPeriod);

    Ui_CRecordSettings m_ui;
    QMap<QString, QCheckBox*> m_disks; // by folder
};
