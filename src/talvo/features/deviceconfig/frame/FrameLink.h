#pragma once

#include "ConfigLink.h"

#include <map>

class CDeviceConfigWidget;

// The link that the function page hands to its pages. It keeps the selection and the requests that wait for answers;
// the road itself is the frame's (Routing.cpp).
class FrameLink : public ConfigLink {
    Q_OBJECT

public:
    explicit FrameLink(CDeviceConfigWidget& frame);

    const ConfigCommonInfo& selection() const override { return m_selection; }
    QString subject() const override;
    bool hasLost(long device) const override;
    std::optional<Reached> reached(long device) const override;
    // For the menu, which fills it in whenever the operator selects.
    ConfigCommonInfo& selection() { return m_selection; }

    void readChannel(int channel, DeviceConfigCommand command, char* record, int length) override;
    void requestBitRates(char* record, int channel, int stream, const SDK_VIDEO_FORMAT* previous) override;
    void whenBitRates(const QObject* context, std::function<void(const BitRates&)> answer) override;
    void capture(const QObject* context, std::function<void(const QString& path)> answer) override;
    void upgrade(const QByteArray& firmware, int mode) override;

    void read(int command, char* record, int length) override;
    void save(int command, char* record, int length, const QObject* context,
              std::function<void(int result)> answer) override;
    void leave() override;

    // The waiting answerers of a kind, while their contexts live.
    struct Waiting {
        QPointer<const QObject> context;
        Handler handler;
        long device = 0;       // of a save, the device that it went to
        bool answered = false; // of a save, for a device that went away before it answered
    };
    // Those that wait for the answer to a save of the command.
    struct SaveAnswerers {
        int command;
        std::vector<Handler> handlers; // the sender's first, while it lives
        bool answered = false; // already, as its device went away: its own answer, which comes late, is not told
        Handler sender = {};   // while it lives
    };
    // Those that wait for an answer of the device: for a save, the first one sent to it for the command, which is taken
    // out, and any that listen to all its answers; for a picture, all, which are taken out. Every save is counted, also
    // those that nobody waits for, so that each answer is matched with its own save.
    SaveAnswerers takeSaveAnswerers(int command, long device);
    // Those of every save on its way to the device, those of a command in the order sent; they count as answered from
    // now on.
    std::vector<SaveAnswerers> answerSavesTo(long device);
    std::vector<std::function<void(const BitRates&)>> bitRateAnswerers();
    std::vector<std::function<void(const QString&)>> captureAnswerers();

protected:
    void ask(DeviceConfigCommand command, const Asking& asking, const QObject* context, Handler handler) override;
    void tell(DeviceConfigCommand command, const char* record, int length, const QObject* context,
              Handler handler) override;
    void listen(DeviceConfigCommand command, const QObject* context, Handler handler) override;

private:
    SaveAnswerers answerersOf(int command, const Waiting& sent);
    std::vector<Handler> saveListeners(int command);

    template <class Answer>
    struct Waiter {
        QPointer<const QObject> context;
        Answer answer;
    };

    // Where a record read from another channel is saved, whichever channel the frame has turned to since.
    struct ReadFrom {
        long device;
        int channel;
    };

    CDeviceConfigWidget& m_frame;
    ConfigCommonInfo m_selection;
    std::map<const char*, ReadFrom> m_readFrom; // by the record
    std::multimap<int, Waiting> m_sends;        // by command, in the order sent
    std::multimap<int, Waiting> m_listeners;    // by command
    std::vector<Waiter<std::function<void(const BitRates&)>>> m_bitRates;
    std::vector<Waiter<std::function<void(const QString&)>>> m_captures;
};
