#include "api/Entry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

using namespace halden;

namespace {

// Owns the running client, and counts the exported calls that use it.
class Gate {
public:
    static Gate& instance()
    {
        // Never destroyed: a program that exits without UnInit still has the client's threads running.
        static auto* const gate = new Gate;
        return *gate;
    }

    Client* enter()
    {
        const std::lock_guard lock(m_mutex);
        m_useCount += m_client != nullptr;
        return m_client.get();
    }

    void leave()
    {
        const std::lock_guard lock(m_mutex);
        if (--m_useCount == 0)
            m_unused.notify_all();
    }

    std::unique_ptr<Client> exchange(std::unique_ptr<Client> client)
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_client, std::move(client));
    }

    void waitUntilUnused()
    {
        std::unique_lock lock(m_mutex);
        m_unused.wait(lock, [this] { return m_useCount == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_unused;
    std::unique_ptr<Client> m_client;
    int m_useCount = 0;
};

QString homeFolder(const char* chosen)
{
    const QString folder = chosen ? QString::fromUtf8(chosen) : qEnvironmentVariable("TALVO_HOME");
    return QDir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder).absolutePath();
}

} // namespace

ClientUse::ClientUse()
    : m_client(Gate::instance().enter())
{
}

ClientUse::~ClientUse()
{
    if (m_client)
        Gate::instance().leave();
}

void halden::reportFailedCall(const std::exception& error)
{
    qCritical() << "a call of the client library failed:" << error.what();
}

int Halden_Client_Init(const char* dataFolder, Halden_MsgCallback callback, void* user, int)
try {
    if (!QCoreApplication::instance() || ClientUse().client())
        return ClientResult::InvalidParam;
    std::unique_ptr<Store> store = Store::open(homeFolder(dataFolder));
    if (!store)
        return ClientResult::UnknownError;
    Gate::instance().exchange(std::make_unique<Client>(std::move(store), callback, user));
    return ClientResult::Success;
} catch (const std::exception& error) {
    reportFailedCall(error);
    return ClientResult::UnknownError;
}

int Halden_Client_UnInit()
{
    // A message handler would wait for itself.
    if (!askClient([](Client& client) { return !client.messages.isCurrentThread(); }))
        return ClientResult::InvalidParam;
    if (const std::unique_ptr<Client> client = Gate::instance().exchange(nullptr)) {
        client->interrupt();
        Gate::instance().waitUntilUnused();
    }
    return ClientResult::Success;
}

int Halden_Client_GetVendorCap()
{
    return vendorBit(VendorKind::Onvif) | vendorBit(VendorKind::Private);
}

int Halden_Client_GetPlatformCap()
{
    return 1 << AccountKind::Local;
}

// Pictures leave the library as planar YUV, ready for textures; whether to use OpenGL is the panes' choice.
int Halden_Client_IsSupportOpenGL()
{
    return 1;
}
