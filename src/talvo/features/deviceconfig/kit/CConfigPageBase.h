#pragma once

#include "CLoadingWidget.h"
#include "ConfigLink.h"

#include <records/config/CommandIds.h>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;

// Swaps the bytes of an IPv4 address, between a record's order and that of QHostAddress.
int Local2Net(int value);

// A page that owns the record of one command. Each time it is shown it waits behind the spinner for that record, which
// it asks through the link of the function page that it lies in. Pages with a form derive from ConfigPage<command>.
class CConfigPageBase : public CLoadingWidget {
    Q_OBJECT

public:
    explicit CConfigPageBase(QWidget* parent = nullptr);

    // The device and channel that the pages are about; empty while the page lies in no function page.
    const ConfigCommonInfo& selection() const;
    // Whether the record is that of the present selection, read from the device that its entry still reaches. Nothing
    // is saved until it is.
    bool isLoaded() const;
    // What the operator does once a save is sent: stays on the page, where its notice is read, or leaves it (OK, or a
    // save that a question sent), so that the notice of its refusal names what the save was for.
    enum class Then { Stay, Leave };
    // Runs onSaveConfig(); false when that sent nothing.
    bool apply(Then then = Then::Stay);
    // False for a page that has no use for Apply and OK.
    virtual bool hasSettings() const { return true; }
    // The command whose record the page holds; -1 for none.
    int commandId() const { return m_commandId; }
    // Whether the operator has changed anything since the record came or was last sent, or the device refused what
    // the operator chose to save before leaving, or has not answered it yet. A page that is shown again keeps its edits
    // rather than reading its record anew.
    bool hasEdits() const;
    // Forgets the record and any edits in it, so that the page reads it anew when it is next shown.
    void dropEdits() { setLoadedFor(std::nullopt); }
    // The device and channel whose record holds edits that the page keeps for the operator's return: those that the
    // operator chose to save and the device refused or never stored, or those that the frame left while the operator
    // was asked about them, as their device went away; empty when it keeps none.
    std::optional<std::pair<long, int>> keptEditsOf() const { return m_kept ? m_loadedFor : std::nullopt; }
    // Whether those are of a device other than the selected one. Such a page waits, hidden, for its device to be
    // selected again, while a page of its kind made for the other device shows that one.
    bool keepsEditsOfAnotherDevice() const
    {
        const auto kept = keptEditsOf();
        return kept && kept->first != selection().deviceId;
    }
    // A page that waits so, or one that stands by while another page of its kind serves the selected device, takes no
    // answers and tells none.
    void standBy(bool standing) { m_standingBy = standing; }
    bool isWaiting() const { return m_standingBy || keepsEditsOfAnotherDevice(); }
    // Whether its record may have come from another device than the one that its entry now reaches, as the entry was
    // given another address or serial number since. Nothing of it, nor of its edits, is taken for that device's.
    bool cameFromAnotherDevice() const;
    // Before its edits would be left: asks the operator whether to save them first, and then calls `then`. With true
    // once they may be left: at once on No, which drops them, and on Yes once the device has stored them. With false
    // on Cancel, or when the page or the device refuses the save, which is told: the page keeps its edits, for the
    // device's return too when it went away while the operator was asked. The notice of a refusal of the device names
    // what the page's title names and the entries whose edits the save carried, as many as fit on the screen, and
    // counts the others. So does that of a save whose device went away before it answered. Asked while such a save is
    // on its way and nothing was edited since, it asks nothing and calls `then` with that save's outcome.
    void askToSaveEdits(std::function<void(bool leave)> then);
    // The same question about the edits of `name`, for anything that saves them with `save`, which returns false
    // when it sent nothing (a refusal that it has told). True to go on, with the save sent or the edits to be dropped.
    static bool askToSaveEdits(QWidget* parent, const QString& name, const std::function<bool()>& save);

    // Writes the user data of the list's first 128 items to as many bytes; true when any is set.
    static bool getPower(char* out, const QComboBox* box);

public slots:
    // An override returns unless isOwnAnswer(), fills its controls and calls this last.
    virtual void onUpdateConfig(int command, long device, int channel, char* data, int result);
    // An override writes its controls into the record and calls this last.
    virtual void onSaveConfig();
    virtual void onNotifyUpdateResult(int command, int result);
    virtual void onNotifySavedResult(int command, int result);

signals:
    void getConfig(int command, char* buffer, int length);
    void saveConfig(int command, char* buffer, int length);
    void loadedChanged();
    void returnToMainPanel();

protected:
    // Allocates the zeroed record and hands out its address. Once, in the constructor.
    void init(int command, void** out, int length);
    char* buffer() { return m_buffer.data(); }
    const char* buffer() const { return m_buffer.data(); }

    bool isOwnAnswer(int command, long device, int channel) const;
    // Goes behind the spinner and asks for the record.
    void reload();
    // Only goes behind the spinner, for a page that asks in a way of its own.
    void awaitRecord();
    // False for a page that stays in view, only disabled, while it waits.
    virtual bool waitsBehindSpinner() const { return true; }
    // Whether the operator has changed anything since the record came or was last sent.
    virtual bool hasUnsentEdits() const { return false; }
    // The entries of a record of several (inputs, events) that hold such changes, as the operator knows them.
    virtual QStringList editedEntries() const { return {}; }

    // Runs once, before the first request: the place to listen to the link's side roads.
    virtual void connectTo(ConfigLink& /*link*/) {}
    // Null until the page has been shown in a function page.
    ConfigLink* link() const { return m_link; }
    void attachToFrame();

    void showEvent(QShowEvent* event) override;

private:
    using Selection = std::pair<long, int>;

    // What becomes of the edits once the device has answered the save that the question sent.
    struct Leaving {
        int save;
        std::vector<std::function<void(bool leave)>> waiting;
    };
    // What a save was for: the device or channel, as the pages' titles name it, and the entries whose edits it carried,
    // also those of earlier saves that the device has not stored.
    struct Place {
        QString subject;
        QStringList entries;
    };
    // A save sent since the record came that the device has not stored (yet).
    struct Unstored {
        int save;
        long device; // that it went to
        Place place;
        Then then;
    };

    static int question(QWidget* parent, const QString& name);
    void setLoadedFor(std::optional<Selection> selection);
    // Whoever waited for the save of a question goes on staying.
    void stopLeaving();
    // The frame turned to another device or channel, so the answer of a save on its way reaches nobody: its edits are
    // kept, still to be saved.
    void onSelectionChanged();
    void send(int command, char* record, int length);
    void onSaveAnswered(int save, int result);

    int m_commandId = -1;
    std::vector<char> m_buffer;
    ConfigLink* m_link = nullptr;
    std::optional<Selection> m_loadedFor;
    std::optional<ConfigLink::Reached> m_cameFrom; // what the device's entry reached as the record came
    bool m_sent = false;
    int m_saves = 0; // the number of the last save sent
    bool m_kept = false;
    int m_turns = 0; // of the frame to another device or channel, so that a question knows whether one came meanwhile
    bool m_standingBy = false;
    std::optional<Leaving> m_leaving;
    std::vector<Unstored> m_unstored;
    std::optional<Place> m_refusedAt; // for the notice of the answer being told
};
