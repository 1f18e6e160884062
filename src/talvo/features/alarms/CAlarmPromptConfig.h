#pragma once

#include "AlarmSounds.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

// A user's choice of a sound for each kind of alarm and of the linked video's stream. No page shows it yet, and
// nothing else reads what it stores.
class CAlarmPromptConfig : public QWidget {
    Q_OBJECT

public:
    explicit CAlarmPromptConfig(QWidget* parent = nullptr);

private:
    struct Kind;
    struct SoundRow {
        const char* key;
        QLineEdit* path;
    };

    void addSoundRow(QGridLayout* grid, const Kind& kind);
    void load();
    void onApply();
    void onsettingDefault();

    QComboBox* m_linkVideo;
    QCheckBox* m_loop;
    std::vector<SoundRow> m_rows;
    AlarmSounds m_sounds;
};
