#include "CSqlLogManager.h"

#include "FixedText.h"
#include "HaldenClient.h"
#include "LogDatabase.h"
#include "Paths.h"

#include <QCoreApplication>

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kMaxQueued = 20000;
constexpr char kWriterConnection[] = "logs";
constexpr char kReaderConnection[] = "logs-reader";

std::mutex instanceMutex;
CSqlLogManager* logManager = nullptr;

LogDatabase::Selection selectionOf(const QDateTime& begin, const QDateTime& end, int logType, int subType)
{
    LogDatabase::Selection selection;
    selection.logType = logType;
    selection.begin = begin;
    selection.end = end;
    if (subType != 0)
        selection.subType = logType == LogType::Alarm ? subType - 1 : subType;
    return selection;
}

} // namespace

CSqlLogManager* CSqlLogManager::Instance()
{
    const std::lock_guard lock(instanceMutex);
    if (!logManager)
        logManager = new CSqlLogManager;
    return logManager;
}

void CSqlLogManager::Uninstance()
{
    const std::lock_guard lock(instanceMutex);
    delete std::exchange(logManager, nullptr);
}

CSqlLogManager::CSqlLogManager()
{
    // The first record usually comes from a thread of the client library.
    moveToThread(QCoreApplication::instance()->thread());
    m_writer.start("log writer", [this] { runWriter(); });
}

CSqlLogManager::~CSqlLogManager()
{
    stop();
}

void CSqlLogManager::stop()
{
    m_accepting = false;
    m_writer.stop();
}

// Empty until somebody has logged in. It follows a user who is renamed, and outlasts the client library.
QString CSqlLogManager::databasePath()
{
    QString folder;
    if (Halden_UserInfo user; Halden_Client_GetLoginedUser(&user) > 0) {
        const QString name = FixedText::read(user.userName);
        folder =
            user.accountKind == AccountKind::Cloud ? Paths::inHome("data/cloudusers/" + name) : Paths::userFolder(name);
    }

    const std::lock_guard lock(m_mutex);
    if (!folder.isEmpty())
        m_path = folder + "/logs.db";
    return m_path;
}

int CSqlLogManager::writeLog(const tagHalden_LogInfo& record)
{
    // Asked here, since the library may be gone by the time that the writer gets to the record.
    databasePath();
    {
        const std::lock_guard lock(m_mutex);
        if (!m_accepting || m_queue.size() >= kMaxQueued)
            return -1;
        m_queue.push_back(record);
    }
    m_writer.wake();
    return 1;
}

std::vector<tagHalden_LogInfo> CSqlLogManager::takeQueued()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_queue, {});
}

void CSqlLogManager::runWriter()
{
    std::optional<LogDatabase> database;
    QString openPath;
    const auto writeQueued = [&] {
        const QString path = databasePath();
        if (path.isEmpty())
            return;
        if (std::exchange(openPath, path) != path)
            database.emplace(kWriterConnection, path);
        if (!database->isOpen())
            m_accepting = false;
        const std::vector<tagHalden_LogInfo> records = takeQueued();
        database->insert(records);
        if (database->isDamaged()) {
            database.reset();
            LogDatabase::setAside(path);
            database.emplace(kWriterConnection, path).insert(records);
        }
    };

    do
        writeQueued();
    while (m_writer.sleepFor(1h)); // every record wakes it
    writeQueued();
}

// Moves to the page that is asked for, and returns the lowest id that it may hold.
int CSqlLogManager::turnPage(int logType, int direction)
{
    if (std::exchange(m_pagedLogType, logType) != logType || direction == LogPage::First || m_pages.empty()) {
        m_pages.assign(1, {});
        return 0;
    }
    if (direction == LogPage::Next) {
        m_pages.push_back(m_pages.back());
        return m_pages.back().lastId + 1;
    }
    if (direction == LogPage::Previous && m_pages.size() > 1)
        m_pages.pop_back();
    return m_pages.back().firstId;
}

void CSqlLogManager::queryLogInfo(int maxRows, const QDateTime& begin, const QDateTime& end, int logType, int subType,
                                  long /*deviceId*/, int direction)
{
    LogDatabase::Selection selection = selectionOf(begin, end, logType, subType);
    selection.firstId = turnPage(logType, direction);
    selection.limit = maxRows + 1; // the one too many tells that there is a next page

    std::vector<std::pair<int, tagHalden_LogInfo>> rows;
    LogDatabase(kReaderConnection, databasePath())
        .select(selection, {}, [&rows](int id, const tagHalden_LogInfo& record) { rows.emplace_back(id, record); });
    m_hasNextPage = !rows.empty() && static_cast<int>(rows.size()) > maxRows;
    if (m_hasNextPage)
        rows.pop_back();
    if (!rows.empty())
        m_pages.back() = {rows.front().first, rows.back().first};

    const Page page = m_pages.back();
    const int pageIndex = static_cast<int>(m_pages.size()) - 1;
    for (const auto& [id, record] : rows)
        emit queryLogInfoResult(record);
    const int count = selection.subType ? static_cast<int>(rows.size()) : maxRows;
    emit getQueryLogInfoNumResult(pageIndex, count, page.firstId, page.lastId);
}

void CSqlLogManager::BackupLogInfo(const QDateTime& begin, const QDateTime& end, int logType, int subType,
                                   long /*deviceId*/)
{
    int number = 0;
    // A connection of its own, as a receiver may well ask for a page meanwhile.
    LogDatabase("logs-export", databasePath())
        .select(
            selectionOf(begin, end, logType, subType), [this] { emit emitCreateExcel(); },
            [this, &number](int, const tagHalden_LogInfo& record) { emit emitGetBackupLogInfo(record, ++number); });
    emit emitCloseExcel();
}

void CSqlLogManager::DeleteLogInfo()
{
    LogDatabase(kReaderConnection, databasePath()).keepLastDays(m_maxSaveDays);
}
