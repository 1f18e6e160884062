// The files in which the simulated devices remember things. Writing only queues, so it may be done
// under the site's lock; the site's thread flushes. Thread-safe.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <map>
#include <mutex>

namespace halden::sim {

// Seconds as the files hold them: a time since 1970, or how far a device's clock is from the computer's. What is no
// number, or too far off for a clock to show, reads as 0, as a missing value does, so that it is never cast to a time.
double secondsIn(const QJsonValue& value);

class StateFolder {
public:
    explicit StateFolder(QString path)
        : m_path(std::move(path))
    {
    }
    ~StateFolder() { flush(); }

    QByteArray read(const QString& name); // empty when there is no such file
    void replace(const QString& name, const QByteArray& content);
    void append(const QString& name, const QByteArray& content);

    void flush();

private:
    struct Change {
        bool replaces = false;
        QByteArray content;
    };

    QString pathOf(const QString& name) const;
    bool write(const QString& name, const Change& change) const;

    const QString m_path;

    std::mutex m_fileMutex; // taken before the other; a change is either in the queue or in its file

    std::mutex m_queueMutex;
    std::map<QString, Change> m_queue;
};

} // namespace halden::sim
