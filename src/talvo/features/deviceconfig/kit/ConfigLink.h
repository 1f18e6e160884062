#pragma once

#include "ConfigCommonInfo.h"

#include <records/config/Commands.h>

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

// What a page sees of the function page that it lies in: the selection, and the road to the selected device. The frame
// implements it and hands it to each page when the page is first shown; a page reaches it through CConfigPageBase.
//
// Every answer is looked at against the selection that it was asked for: an answer that comes after another device or
// channel was selected reaches nobody, and no record.
class ConfigLink : public QObject {
    Q_OBJECT

public:
    // The answer to a request: the result, and the record when there is one. The record lasts only for the call.
    template <DeviceConfigCommand command>
    struct Answer {
        int result;
        const ConfigRecord<command>* record; // null after a failure, and for a save
        int length;                          // as the device gave it; -1 for the older device search's list

        bool succeeded() const { return result > 0; }
    };

    // How a request leaves, for a command that wants more than the selected channel and its record's size.
    struct Asking {
        bool wholeDevice = false; // for the device itself, channel -1
        int flag = -1;            // handed to the device with the request
        int length = 0;           // the buffer's size, when it is not the record's
    };

    // The bit rates that an encoder can offer a stream, worked out from the record.
    struct BitRates {
        int stream;
        QVector<int> rates;
        int current;    // the rate to choose
        bool qualified; // a list that came without a rate to choose: the stream keeps its own, and current is 0
    };

    using Handler = std::function<void(int result, const char* data, int length)>;

    // The link of the function page that the widget lies in, or null.
    static ConfigLink* around(const QWidget* widget)
    {
        ConfigLink* link = nullptr;
        for (QWidget* ancestor = widget->parentWidget(); ancestor && !link; ancestor = ancestor->parentWidget())
            link = ancestor->findChild<ConfigLink*>(QString(), Qt::FindDirectChildrenOnly);
        return link;
    }

    // The device and channel that the pages are about.
    virtual const ConfigCommonInfo& selection() const = 0;
    // Their names, as the pages' titles show them.
    virtual QString subject() const = 0;
    // Whether the device went away: the frame has heard that it was lost, or it is no longer logged in or not there.
    virtual bool hasLost(long device) const = 0;
    // The device that an entry of the list reaches: the one at its address, or of its serial number. A record read
    // through the entry is that device's, and no other's. Addresses are compared as the device list compares them,
    // whatever the case of a domain name.
    struct Reached {
        QString address;
        QString serial;

        bool operator==(const Reached& other) const
        {
            return address.compare(other.address, Qt::CaseInsensitive) == 0 && serial == other.serial;
        }
        bool operator!=(const Reached& other) const { return !(*this == other); }
    };
    // Empty once the entry is no longer in the list.
    virtual std::optional<Reached> reached(long device) const = 0;

    // Reads the command's record of another channel of the selected device into the record. Further requests go to
    // that channel too, until the menu is shown again; the record itself is saved to it whenever the device is
    // selected, also after the menu, until it is read anew. The alarm input page walks its inputs this way.
    virtual void readChannel(int channel, DeviceConfigCommand command, char* record, int length) = 0;

    // Side roads. The answer goes to the handler while its context lives. A read's record is held by the link until it
    // comes.
    template <DeviceConfigCommand command>
    void request(const QObject* context, std::function<void(const Answer<command>&)> answer, Asking asking = {})
    {
        static_assert(kConfigCommand<command>.readsToRequester, "its answer goes to the page that holds its record");
        ask(command, asking, context, [answer = std::move(answer)](int result, const char* data, int length) {
            answer(
                {result, result > 0 && data ? reinterpret_cast<const ConfigRecord<command>*>(data) : nullptr, length});
        });
    }
    template <DeviceConfigCommand command>
    void send(const ConfigRecord<command>& record, const QObject* context, std::function<void(int result)> answer)
    {
        static_assert(kConfigCommand<command>.savesToRequester, "its answer goes to the page that holds its record");
        tell(command, reinterpret_cast<const char*>(&record), sizeof record, context,
             [answer = std::move(answer)](int result, const char*, int) { answer(result); });
    }
    // The answers to saves of the command that another part of the program, or the device, reports: for a page that
    // acts on a record through several commands, such as the disks' formatting.
    template <DeviceConfigCommand command>
    void whenSaved(const QObject* context, std::function<void(int result)> answer)
    {
        listen(command, context, [answer = std::move(answer)](int result, const char*, int) { answer(result); });
    }

    // Asks for the bit rates to offer the stream of the channel, as the encode record now stands; previous is the
    // stream's format before its frame rate was changed, or null. The rates are worked out in the record itself, which
    // they may adjust, before the call returns; the answer comes later.
    virtual void requestBitRates(char* record, int channel, int stream, const SDK_VIDEO_FORMAT* previous) = 0;
    // Where the bit rates go while the context lives: those asked for, and those that come unasked, as after a read
    // of the encode record.
    virtual void whenBitRates(const QObject* context, std::function<void(const BitRates&)> answer) = 0;
    // Scans for Wi-Fi networks around the device.
    void scanWifi(const QObject* context, std::function<void(const Answer<DCC_NET_WIFI_SEARCH>&)> answer)
    {
        request<DCC_NET_WIFI_SEARCH>(context, std::move(answer));
    }
    // Takes a picture of the selected channel; the path of the picture, or empty when there is none.
    virtual void capture(const QObject* context, std::function<void(const QString& path)> answer) = 0;
    // Starts upgrading the selected device with the firmware; its progress shows on the menu.
    virtual void upgrade(const QByteArray& firmware, int mode) = 0;

public slots:
    // Reads the command's record of the selection. Its answer comes through answered() and, after a failure, also
    // through readFailed(); the record changes only when the answer is still wanted.
    virtual void read(int command, char* record, int length) = 0;
    // Sends the command's record to the selection. Besides the routes of the command table, the device's answer goes
    // to the handler while its context lives, and only if the device is still selected.
    virtual void save(int command, char* record, int length, const QObject* context = nullptr,
                      std::function<void(int result)> answer = {}) = 0;
    // Shows the menu.
    virtual void leave() = 0;

signals:
    // For the page that holds the command's record. The result is 1, or 0 after readFailed().
    void answered(int command, long device, int channel, char* record, int result);
    void readFailed(int command, int result);
    void saved(int command, int result);
    // The frame turned to another device or channel: the answers to what was sent before reach nobody.
    void selectionChanged();
    // Each time the bit rates are asked for, after a change of frame rate or of anything else; and each time the
    // rates worked out for the present record come (not the lists that come without a rate to choose).
    void bitRatesRequested(int stream, bool afterFrameRate);
    void bitRatesAnswered(int stream);

protected:
    virtual void ask(DeviceConfigCommand command, const Asking& asking, const QObject* context, Handler handler) = 0;
    virtual void tell(DeviceConfigCommand command, const char* record, int length, const QObject* context,
                      Handler handler) = 0;
    virtual void listen(DeviceConfigCommand command, const QObject* context, Handler handler) = 0;
};
