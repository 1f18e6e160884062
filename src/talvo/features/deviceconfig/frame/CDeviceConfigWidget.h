#pragma once

#include "ConfigPageRegistry.h"
#include "PendingReads.h"

#include <QVector>
#include <QWidget>

class CDeviceConfigPanel;
class FrameLink;
class CDeviceTreeWidget;
class QStackedLayout;

// The function page for configuring devices: a tree to select in, and the menu or the page opened from it. It carries
// the pages' requests to the selected device, and the answers back (Routing.cpp), through the link that it hands them.
class CDeviceConfigWidget : public QWidget {
    Q_OBJECT

public:
    explicit CDeviceConfigWidget(ConfigPageRegistry pages, QWidget* parent = nullptr);

    void selectDevice(long device);

    // What the pages reach the device through.
    ConfigLink& link() const;

public slots:
    void onFunctionSelected(int menuId);
    void onReturnMainPanel();
    void onBindDeviceChannel(long device, int channel);
    void onUpdateCurrentConfigPage();

    // From the facade
    void onDeviceConfigUpdate(long device, int channel, int command, const char* data, int length, int result);
    void onDeviceConfigSaved(long device, int channel, int command, int result);
    void onDeviceConfigGetEncodeBitRateValue(long device, int channel, int stream, const QVector<int>& rates,
                                             int current);
    void onUpdateQualifiedRate(long device, int channel, int stream, const QVector<int>& rates);
    void onCapturePictureByDeviceConfig(long device, int channel, int result, const QString& path);
    void onUpdateDeviceDisconnectStatus(long device, int status);

signals:
    void deviceChanged(long device, int channel);
    void bindDeviceChannel(long device, int channel);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Selection {
        long device = 0;
        int channel = 0; // -1 for the device itself

        bool operator==(const Selection& other) const { return device == other.device && channel == other.channel; }
        int channelOrFirst() const { return std::max(channel, 0); }
    };

    void connectFacade();
    void bindEverywhere(long device, int channel);
    // The operator chose another channel in the tree: edits of the open page are saved or dropped as the operator
    // says, or the selection stays. It changes once the device has stored what the operator chose to save.
    void onChannelClicked(long device, int channel);
    // Asks about each page of the open sheet that holds edits, showing it while it is asked about, and then selects
    // the channel chosen.
    void leaveEdits();
    CConfigPageBase* openPage() const;
    // The sheet of the menu for the selected device: the one whose pages keep edits of it, or one whose pages keep none
    // of another device, made when there is none. A sheet that keeps a device's edits waits for it, whatever other
    // devices' sheets of the menu are shown meanwhile.
    ConfigSheet* sheetOf(int menuId);
    void dropStrandedEdits();
    // The menu whose sheet is shown, or -1.
    int openMenu() const;
    void turnToKeptEdits(const ConfigSheet& sheet);
    void updateTitles();
    // Whose settings the pages show: those of the tree's choice, also while a page reads another entry of it, or those
    // of the channel whose edits a page keeps.
    QString subject() const;
    bool canStayOnPage(const Selection& previous) const;
    void stayOnMenu(int menuId);
    Selection chosenInTree() const;

    friend class FrameLink;

    void read(int channel, int command, char* record, int length);
    void request(int command, const ConfigLink::Asking& asking, const QObject* context, ConfigLink::Handler handler);
    void readAnotherChannel(int channel, int command, char* record, int length);
    void answerWithoutDevice(const QObject* context, ConfigLink::Handler handler);
    // A save made while no device is bound, as when the question that sends it was answered after its device went
    // away: it is answered as lost with that device, and told by the page, which names it.
    void saveWithoutDevice(int command, const QObject* context, ConfigLink::Handler handler);
    bool isWanted(long device, int channel, int command) const;
    // Tells the answer to a save of a command whose answers go to the page that holds its record, as the command's
    // row says; false for any other command.
    bool tellSaved(long device, int command, int result);
    // The saves on their way to a device that went away are answered at once, with the result that says why, as the
    // device would give no answer that could be told: the page's notice of each names what it was for. The library's
    // own late word on them is not told. So are those that it answered as offline just before, while it still seemed
    // logged in. True when a page was told of one.
    bool answerSavesLost(long device, int result);
    // The device answered, so what it answered as offline before it refused so, and stays; or it is no longer chosen,
    // and its loss is not told.
    void dropDoubts(long device);
    // Whether the frame has heard that the device was lost, or it is no longer logged in or not there.
    bool hasLost(long device) const;
    void offerRestart(long device);

    FrameLink* m_link; // before the pages, which take it on being made
    const ConfigPageRegistry m_registry;
    std::map<int, std::vector<ConfigSheet*>> m_sheets; // those opened so far, by menu id
    CDeviceTreeWidget* m_tree;
    QStackedLayout* m_stack;
    CDeviceConfigPanel* m_panel;

    Selection m_selection;
    std::optional<Selection> m_restore; // the tree's selection, while a page has turned to another channel
    std::optional<Selection> m_lost;    // to be selected again when its device comes back
    QString m_titled;                   // whose settings the titles last named
    QString m_removed;                  // so, when its device was removed
    std::optional<Selection> m_chosen;  // clicked in the tree, while the edits of the open page are asked about
    int m_questions = 0;                // asked about them so far, so that only the last answer is taken
    long m_offlineTold = 0;             // whose loss the notice of a page's save has told, since it was last connected
    long m_gone = 0;                    // the device last lost, until it is selected again
    // A save that its device answered as offline while it still seemed logged in, until the device is heard from again
    // or lost.
    struct Doubtful {
        long device;
        int command;
        ConfigLink::Handler sender; // while it lives
    };
    std::vector<Doubtful> m_doubtful;
    PendingReads m_reads;
};
