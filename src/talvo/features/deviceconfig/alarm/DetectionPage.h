#pragma once

#include "AlarmLinkageRows.h"
#include "ConfigPage.h"

#include <QGridLayout>

// A tab of the video detection sheet: one detection block of the channel, and what it sets off.
template <DeviceConfigCommand command>
class DetectionPage : public ConfigPage<command> {
protected:
    using Record = ConfigRecord<command>;
    using Linkage = AlarmLinkage& (*)(Record&);

    DetectionPage(const QString& className, Linkage linkage, const QString& seconds, QWidget* parent)
        : ConfigPage<command>(className, parent)
        , m_linkage(new AlarmLinkageRows(
              this->bindings(), [this, linkage] { return &linkage(this->record()); },
              [this] { return AlarmLinkageRows::offerOf(this->record().header, this->selection().isCamera()); },
              seconds, this))
    {
    }

    // The page's own lines, then the linkage and the notices, these in the order of the first line given.
    void setDetectionForm(QGridLayout* grid, const QString& notices,
                          std::initializer_list<AlarmLinkageRows::Pair> first, const QString& moreNotices)
    {
        m_linkage->addRows(grid);
        AlarmLinkageRows::addNotices(grid, notices, first, moreNotices,
                                     {m_linkage->buzzer, m_linkage->ftp, m_linkage->phoneReport});
        grid->setVerticalSpacing(15);
        this->setForm(grid);
    }

    void fill() override { m_linkage->showOffer(); }
    bool store() override
    {
        m_linkage->markSaved();
        return true;
    }

    AlarmLinkageRows* const m_linkage;
};
