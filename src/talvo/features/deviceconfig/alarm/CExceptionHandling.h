#pragma once

#include "ConfigPage.h"
#include "EntryChooser.h"

// What a device does about trouble with its disks or its network. One event is shown at a time; before another is,
// the operator says whether to keep the edits of the one shown.
class CExceptionHandling : public ConfigPage<DCC_ABNORMAL> {
    Q_OBJECT

public:
    explicit CExceptionHandling(QWidget* parent = nullptr);

private:
    enum Event { NoEvent, StorageNotExist, StorageLowSpace, StorageFailure, IPConflict, NetAbort };

    void fill() override;
    // A check box for one of the chosen event's actions.
    Field<QCheckBox>& action(const QString& text, ConfigFlag AlarmLinkage::*action, const QString& name);
    Event chosenEvent() const;
    // Calls `visit` with the event's block of the record; gives what that gives, or a null one without an event.
    template <class Visit>
    auto withBlock(Event event, Visit visit) -> decltype(visit(record().netAbort));

    EntryChooser* m_events;
};
