#pragma once

#include "ConfigPage.h"

#include <array>

class QCheckBox;

// The groups of a device's settings that the device puts back to its factory defaults. Every read clears the choice;
// the three groups that a device may lack are offered as its record says.
class CResumeDefaultConfig : public ConfigPage<DCC_RESTORE_DEFAULT> {
    Q_OBJECT

public:
    explicit CResumeDefaultConfig(QWidget* parent = nullptr);

    void onStateChangedAllDefault(bool checked);

protected:
    void fill() override;
    bool store() override;
    // The boxes ticked or unticked since they were shown or sent; each reading unticks them.
    bool hasOwnEdits() const override;

private:
    struct Group {
        QCheckBox* box;
        ConfigFlag RESUME_SELECTION::*flag;
    };

    void onGroupChanged(int state);

    QCheckBox* m_all;
    std::vector<Group> m_groups;
    QList<bool> m_settledTicks; // as the boxes were shown or sent

    QList<bool> ticks() const;
};
