#pragma once

#include <records/client/RecordingRecords.h>

#include <QList>
#include <QWidget>

#include <array>

class CCheckCombox;
class CCronvidTimWeekDayWidget;
class QComboBox;
class QToolButton;

// The week schedule that the scheduled recorder follows for each planned channel: up to six periods a day, each with
// its record types. The shown schedule can be stored for further planned channels, ticked in the copy list.
class CCronvidTimeSetWidget : public QWidget {
    Q_OBJECT

public:
    explicit CCronvidTimeSetWidget(QWidget* parent = nullptr);

    int showDevicesList(const tagHalden_CronvidDevice* devices, int count);
    bool isHasChanged() const;

    const tagHalden_CronvidTime& editedTime() const { return m_edited; }
    CCheckCombox* copyList() const { return m_copy; }

public slots:
    void onPeriodSetSignalMapper(int day);
    void onRecordChannelChanged(int index);
    void onBtnDefault();
    void onBtnSave();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showEdited();
    // Stores the edited schedule for the shown channel and for every ticked one; the first failure, or 1.
    int storeForTicked(bool withShown);
    void fillCopyList();

    std::array<tagHalden_CronvidDevice, kCronvidSlots> m_channels{};
    int m_count = 0;
    tagHalden_CronvidTime m_saved{};
    tagHalden_CronvidTime m_edited{};
    int m_currentIndex = -1;
    bool m_loaded = false;

    QComboBox* m_channelList;
    CCheckCombox* m_copy;
    QToolButton* m_default;
    QToolButton* m_save;
    QList<CCronvidTimWeekDayWidget*> m_days; // Sunday first
};
