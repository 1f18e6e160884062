#pragma once

#include "CBoxDialog.h"

#include "records/config/Channels.h"

class QLineEdit;

// Renames a device's channels, two to a row. The caller hands in the names block with setDataInfo(), runs the dialog
// and, when it was accepted, takes the names back with getDataInfo(); the dialog never touches the caller's block.
class CChannelNameSet : public CBoxDialog {
    Q_OBJECT

public:
    explicit CChannelNameSet(QWidget* parent = nullptr);

    // The longest name that a slot holds, in bytes.
    static constexpr int kLongestName = sizeof(SDK_ChannelNameConfigAll::names[0]) - 1;

    // Edits the first total channels; at most as many as the block holds.
    void setDataInfo(const tagHalden_ChannelNameConfigAll& names, int total);
    // The block as handed in, with the edited names in place of the first total ones.
    void getDataInfo(tagHalden_ChannelNameConfigAll* out) const;

    const QList<QLineEdit*>& edits() const { return m_edits; }

    void onBtnOk();
    void onBtnCancel();

private:
    void iniContent();
    void onChannelNameChanged(const QString& text);
    bool isTooLong(const QString& name) const;

    tagHalden_ChannelNameConfigAll m_names{};
    int m_total = 0;
    QList<QLineEdit*> m_edits;
};
