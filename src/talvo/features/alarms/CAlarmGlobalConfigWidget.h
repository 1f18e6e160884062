#pragma once

#include "AlarmSounds.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;

// Which kinds of alarm the client reports. Their sounds and the alarm recording have controls that stay hidden.
class CAlarmGlobalConfigWidget : public QWidget {
    Q_OBJECT

public:
    explicit CAlarmGlobalConfigWidget(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Kind;
    struct KindRow {
        const Kind* kind;
        QCheckBox* enabled;
        QCheckBox* sound;
        QLineEdit* soundFile;
    };

    void addKindRow(QGridLayout* grid, const Kind& kind);
    void onBrowseSound(QLineEdit* soundFile);
    void onApply();

    std::vector<KindRow> m_rows;
    QCheckBox* m_alarmRecord = nullptr;
    QLineEdit* m_preRecord = nullptr;
    AlarmSounds m_sounds;
};
