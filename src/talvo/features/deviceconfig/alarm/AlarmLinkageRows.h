#pragma once

#include "Bindings.h"

#include <records/config/Alarm.h>

#include <QCoreApplication>

#include <functional>

class CAlarmPeriod;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// What an alarm sets off, in the rows that every alarm page shows: the channels that it records, the outputs that it
// switches, its snapshots and tour, a PTZ action per channel, the two delays, the notices and the button of its week
// schedule. The rows are bound to the linkage of the block that the page shows.
class AlarmLinkageRows : public QObject {
    Q_OBJECT

public:
    // What the device offers; rows that it lacks are hidden, and their fields still travel and are checked.
    struct Offer {
        int channels = 0;
        int alarmOuts = 0;
        bool record = false;
        bool snapshot = false;
        bool ptz = false;
        bool writeLog = false;
        bool phoneReport = false;
        bool ftp = false;
        bool showMessage = true;
    };
    using Locate = std::function<AlarmLinkage*()>;

    // What the header of an alarm record offers; a camera shows no messages.
    template <class Header>
    static Offer offerOf(const Header& header, bool camera)
    {
        Offer offer;
        offer.channels = header.digitalChannelCount + header.analogChannelCount;
        offer.alarmOuts = header.alarmOutCount;
        offer.record = header.supportHDDRecord & 1;
        offer.snapshot = header.supportSnap & 1;
        offer.ptz = header.supportPtz & 1;
        offer.writeLog = header.supportWriteLog & 1;
        offer.phoneReport = header.supportPhoneAlarm & 1;
        offer.ftp = header.supportFTPTip & 1;
        offer.showMessage = !camera;
        return offer;
    }

    // The seconds labels are named labelSeconds… on the motion page and labelSecond… elsewhere. The period dialog is
    // the page's, modal to it unless the page asks otherwise.
    AlarmLinkageRows(Bindings& bindings, Locate linkage, std::function<Offer()> offer, const QString& seconds,
                     QWidget* page);

    // Lines of the page's grid, each a caption, a list and the rest of the line: the alarm outputs, recording,
    // snapshots, the tour and PTZ.
    void addRows(QGridLayout* grid) const;
    // Every control of the rows and notices, for the page's enable box.
    Widgets widgets() const;

    QToolButton* periodButton() const { return m_period; }
    // A modeless dialog leaves the page usable, and follows the block that the page shows.
    void setPeriodModeless(bool modeless) { m_periodModeless = modeless; }

    // After the bindings have shown the record: which rows the device offers.
    void showOffer();
    // The writes of every save: the any-set bytes and saveMark.
    void markSaved();
    static void markSaved(AlarmLinkage& linkage);

    struct Pair {
        QLabel* label;
        QComboBox* box;
    };
    // Two lines of notices across the grid, each named as the page's form names it.
    static void addNotices(QGridLayout* grid, const QString& firstName, std::initializer_list<Pair> first,
                           const QString& secondName, std::initializer_list<Pair> second);

    Pair showMessage;
    Pair sendEmail;
    Pair writeLog;
    Pair buzzer;
    Pair ftp;
    Pair phoneReport;

private:
    struct ChannelRow {
        QLabel* label;
        QComboBox* list;
        QCheckBox* enable;
    };

    ChannelRow channelRow(const QString& caption, const QString& name);
    void bindPtz(Bindings& bindings);
    void showPtzChosen();
    void setPtzItem(int item, int type, int value);
    void onBtnPeriodSetting();

    Locate m_linkage;
    std::function<Offer()> m_offer;
    ChannelRow m_alarmOut;
    QLabel* m_alarmOutDelayLabel;
    QLineEdit* m_alarmOutDelay;
    QLabel* m_alarmOutSeconds;
    ChannelRow m_record;
    QLabel* m_recordDelayLabel;
    QLineEdit* m_recordDelay;
    QLabel* m_recordSeconds;
    ChannelRow m_snapshot;
    ChannelRow m_tour;
    QLabel* m_ptzLabel;
    QComboBox* m_ptzChannel;
    QComboBox* m_ptzAction;
    QLineEdit* m_ptzValue;
    QToolButton* m_period;
    tagHalden_WorkSheet m_schedule{}; // the block's, or as the dialog confirmed it, to be saved with the page
    CAlarmPeriod* m_periodDialog;
    bool m_periodModeless = false;
};

namespace alarmForm {

// An alarm block's sensitivity, 1 Lowest to 6 Highest, in a list of its names.
QComboBox* sensitivityBox();
// The seconds between two reports of an alarm.
QLineEdit* intervalEdit();

} // namespace alarmForm
