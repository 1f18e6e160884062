#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include <type_traits>

// QSignalSpy records each emission on the emitting thread, so a test that reads it while a library thread emits races
// with that thread. This one records, like QSignalSpy, the arguments of each emission, but queued to the thread that
// made it, where the test reads it.
class QueuedSpy : public QList<QVariantList> {
public:
    template <typename Sender, typename... Args>
    QueuedSpy(const Sender* sender, void (Sender::*signal)(Args...))
    {
        QObject::connect(
            sender, signal, &m_receiver,
            [this](Args... arguments) { append(QVariantList{QVariant::fromValue(std::decay_t<Args>(arguments))...}); },
            Qt::QueuedConnection);
    }

private:
    QObject m_receiver; // after the list, so that no emission arrives while the list goes
};
