#include "store/DataFiles.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>

namespace halden {

namespace {

// Beside the old name, as "client.db.damaged-20261229-204500-123".
std::optional<QString> setAside(const QString& path, const QString& kind, const QStringList& companionSuffixes)
{
    const QString aside = path + '.' + kind + '-' + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss-zzz");
    if (!QFile::rename(path, aside))
        return std::nullopt;
    for (const QString& suffix : companionSuffixes)
        QFile::rename(path + suffix, aside + suffix);
    return aside;
}

} // namespace

bool openDataFile(const QString& path, const std::function<std::optional<FileTrouble>()>& open,
                  const QStringList& companionSuffixes)
{
    const std::optional<FileTrouble> trouble = open();
    if (!trouble)
        return true;
    const std::optional<QString> aside =
        trouble->kind.isEmpty() ? std::nullopt : setAside(path, trouble->kind, companionSuffixes);
    if (!aside) {
        qCritical().noquote() << path << "cannot be used:" << trouble->reason;
        return false;
    }
    qCritical().noquote() << path << "cannot be used:" << trouble->reason + "; it is kept as" << *aside
                          << "and a new one is begun";
    const std::optional<FileTrouble> again = open();
    if (again)
        qCritical().noquote() << "the new" << path << "cannot be used either:" << again->reason;
    return !again;
}

} // namespace halden
