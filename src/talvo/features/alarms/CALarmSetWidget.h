#pragma once

#include <records/client/LogRecord.h>

#include <QWidget>

class QLineEdit;

// The linkage of one kind of alarm: switches, a sound file and, for IO alarms, ports and channels. Nothing keeps
// the form yet: the sound file can be chosen, and "Apply" stores nothing.
class CAlarmLinkWidget : public QWidget {
    Q_OBJECT

public:
    explicit CAlarmLinkWidget(QWidget* parent = nullptr);

    // Before the page is first shown: it decides which parts of the form the page shows.
    void setType(AlarmKind type) { m_type = type; }
    AlarmKind type() const { return m_type; }

public slots:
    void onBtnBrowse();
    void onBtnApply();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AlarmKind m_type = ALARM_IO;
    QLineEdit* m_soundPath;
};

// A device tree beside one linkage page for each kind of alarm.
class CALarmSetWidget : public QWidget {
    Q_OBJECT

public:
    explicit CALarmSetWidget(QWidget* parent = nullptr);
};
