#include "StateFolder.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include <cmath>

namespace halden::sim {

namespace {

// Some 140 million years either side of 1970: beyond any date a device shows, and near enough that a clock this far
// from the computer's still gives a time whose milliseconds fit the 64 bits in which dates count them.
constexpr double kFarthestSeconds = 0x1p52;

} // namespace

double secondsIn(const QJsonValue& value)
{
    const double seconds = value.toDouble();
    return std::isfinite(seconds) && std::abs(seconds) <= kFarthestSeconds ? seconds : 0;
}

QString StateFolder::pathOf(const QString& name) const
{
    return m_path + '/' + QUrl::toPercentEncoding(name); // names hold serial numbers from the site file
}

QByteArray StateFolder::read(const QString& name)
{
    const std::lock_guard files(m_fileMutex);
    const std::lock_guard queue(m_queueMutex);
    const auto queued = m_queue.find(name);
    const Change change = queued == m_queue.end() ? Change{} : queued->second;
    QFile file(pathOf(name));
    return (!change.replaces && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()) + change.content;
}

void StateFolder::replace(const QString& name, const QByteArray& content)
{
    const std::lock_guard queue(m_queueMutex);
    m_queue[name] = {true, content};
}

void StateFolder::append(const QString& name, const QByteArray& content)
{
    const std::lock_guard queue(m_queueMutex);
    m_queue[name].content += content;
}

void StateFolder::flush()
{
    // One file at a time, so that a reader never waits for a whole site to be written.
    for (;;) {
        const std::lock_guard files(m_fileMutex);
        std::unique_lock queue(m_queueMutex);
        if (m_queue.empty())
            return;
        const auto next = m_queue.extract(m_queue.begin());
        queue.unlock();
        if (!write(next.key(), next.mapped()))
            qWarning() << "Cannot write" << pathOf(next.key());
    }
}

bool StateFolder::write(const QString& name, const Change& change) const
{
    // The devices' settings hold passwords of services and cameras.
    if (!QFile::exists(m_path) && QDir().mkpath(m_path))
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (change.replaces) {
        QSaveFile file(pathOf(name)); // whose commit() overlooks a full disk
        return file.open(QIODevice::WriteOnly) && file.write(change.content) >= 0 && file.flush() && file.commit();
    }
    QFile file(pathOf(name));
    return file.open(QIODevice::Append) && file.write(change.content) >= 0 && file.flush();
}

} // namespace halden::sim
