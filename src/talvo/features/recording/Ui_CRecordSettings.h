/*
 * Holds pointers to the widgets of the record settings page, which are null until setupUi creates
 * the widgets group by group.
 */
#pragma once

#include <QCoreApplication>

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;
class QWidget;

struct Ui_CRecordSettings {
    void setupUi(QWidget* page);

    // The struct has no destructor that deletes these widgets; Qt's parent tree owns them, so the
    // pointers must not be used once the page is gone.
    QGridLayout* diskGrid = nullptr;
    QSpinBox* m_sbLeaveSpace = nullptr;
    QLabel* labelReseveSpace = nullptr;
    QSpinBox* m_sbPackageTime = nullptr;
    QLabel* labelPacketTime = nullptr;
    QRadioButton* m_rbStopRec = nullptr;
    QRadioButton* m_rbRecover = nullptr;

    QCheckBox* m_ckbEveryDay = nullptr;
    QWidget* m_weekFrame = nullptr;
    std::array<QCheckBox*, 7> weekDays = {}; // Monday first

    QComboBox* comboBoxWindow = nullptr;
    QCheckBox* m_ckbEnable = nullptr;
    QTimeEdit* m_teStart = nullptr;
    QTimeEdit* m_teEnd = nullptr;

    QToolButton* m_btnApply = nullptr;
    QToolButton* m_btnDefault = nullptr;

    // Gives this plain struct a tr() that looks texts up under the context CRecordSettings.
    Q_DECLARE_TR_FUNCTIONS(CRecordSettings)

private:
    QGroupBox* storageGroup();
    QGroupBox* daysGroup();
    QGroupBox* planGroup();
};
