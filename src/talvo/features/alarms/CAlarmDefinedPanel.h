#pragma once

#include "CDrawerBox.h"

#include <records/client/AlarmRecords.h>

#include <QFrame>
#include <QMap>
#include <QPointer>
#include <QScrollArea>

#include <optional>

class CAlarmLinkPanel;
class CMyComboBox;
class QCheckBox;
class QLabel;

// The kinds of channel row, as the client library counts them.
namespace AlarmRowKind {
enum : int { Video = 0, Io = 1 };
}

// One Disarm/Arm choice, bound to one alarm block of a row's record.
class CAlarmDefinedUnit : public QFrame {
    Q_OBJECT

public:
    enum Type : int { MotionDetect, CameraMasking, VideoLoss, IoAlarm };

    CAlarmDefinedUnit(int type, QWidget* parent = nullptr);

    static QString convertTypeToString(int type);
    int type() const { return m_type; }

    // Shows what the block holds; a null block is ignored.
    void setConfig(Halden_ArmConfig* config);
    void updateDefined(int index);

public slots:
    void onCmbCurrentChanged(int index);

private:
    int m_type;
    CMyComboBox* m_choice;
    Halden_ArmConfig* m_config = nullptr;
};

// One video channel or IO alarm of a device, with the record that the library keeps for it.
class CAlarmChnlDefinedUint : public CDrawerBoxItem {
    Q_OBJECT

public:
    CAlarmChnlDefinedUint(long deviceId, int rowKind, int channel);

    long deviceId() const { return m_deviceId; }
    int rowKind() const { return m_rowKind; }
    int channel() const { return m_channel; }
    // Whether the library gave the record. A row without it shows nothing and is never stored, since a record of
    // zeros would disarm everything and drop every link.
    bool hasRecord() const { return m_read; }

    bool saveConfig();
    Halden_AlarmArmConfig* getAlarmArmConfig() { return &m_record; }
    const QMap<int, CAlarmDefinedUnit*>& units() const { return m_units; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    long m_deviceId;
    int m_rowKind;
    int m_channel;
    Halden_AlarmArmConfig m_record{};
    bool m_read = false;
    QMap<int, CAlarmDefinedUnit*> m_units;
};

// Holds the rows, and opens the link panel under the row that is pressed.
class CAlarmDefineDrawer : public CDrawerBox {
    Q_OBJECT

public:
    CAlarmDefineDrawer(CAlarmLinkPanel* linkPanel, QWidget* parent = nullptr);

    using CDrawerBox::setCurrentItem;

public slots:
    void setCurrentItem(CDrawerBoxItem* item) override;

private:
    QPointer<CAlarmLinkPanel> m_linkPanel;
};

// The arming of every channel row of one device, under a header.
class CAlarmDefinedPanel : public QScrollArea {
    Q_OBJECT

public:
    explicit CAlarmDefinedPanel(QWidget* parent = nullptr);
    ~CAlarmDefinedPanel() override;

    void setDevice(long deviceId);
    void clear();
    void addChannelDefined(int rowKind, int index);
    // True when every row whose record was read has been stored; a failure does not stop the rows after it.
    bool SaveConfig();

    const QMap<QString, CAlarmChnlDefinedUint*>& rows() const { return m_rows; }
    CAlarmLinkPanel* linkPanel() const;

private:
    QPointer<CAlarmLinkPanel> m_linkPanel; // stands in the drawer once a row is pressed
    CAlarmDefineDrawer* m_drawer;
    QFrame* m_inner;
    QMap<QString, CAlarmChnlDefinedUint*> m_rows; // by "kind-index"
    std::optional<long> m_deviceId;
};

// A channel with a name and three switches, for a table of channels that nothing builds yet.
class CAlarmDefinedChannelUnit : public QFrame {
    Q_OBJECT

public:
    explicit CAlarmDefinedChannelUnit(QWidget* parent = nullptr);

    void setAlarmChannel() {}
    // A nonzero time means the day, 0 the night.
    void setAlarmTime(int time);
    void updateDate(int value) { m_value = value; }
    int date() const { return m_value; }

private:
    QLabel* m_name;
    QCheckBox* m_enable;
    QCheckBox* m_day;
    QCheckBox* m_night;
    int m_value = 0;
};
