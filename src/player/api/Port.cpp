#include "api/Port.h"

namespace vidro {

Port::~Port()
{
    stop();
    closeSource();
}

bool Port::CheckPort()
{
    const std::lock_guard lock(m_creationMutex);
    try {
        if (!source.get())
            source.set(std::make_shared<CDataManager>());
        if (!sink.get())
            sink.set(std::make_shared<CDisplay>(callbacks));
        if (!player.get())
            player.set(std::make_shared<CPlayer>(*this, sink.get()));
    } catch (const std::bad_alloc&) {
        lastError = VIDRO_ERROR_CREATE;
        return false;
    }
    return true;
}

bool Port::openFile(const char* path)
{
    const std::lock_guard lock(m_lifeMutex);
    return CheckPort() && source.get()->Open(path, [this] { callbacks.ProcessFileRef(); });
}

bool Port::openStream(std::size_t bufferSize)
{
    const std::lock_guard lock(m_lifeMutex);
    return CheckPort() && source.get()->OpenStream(bufferSize);
}

bool Port::play()
{
    const std::lock_guard lock(m_lifeMutex);
    return needSource() && CheckPort() && player.get()->Start();
}

bool Port::stop()
{
    std::unique_lock lock(m_lifeMutex);
    const auto stopping = needPlayer();
    if (stopping) {
        stopping->Stop();
        stopping->sink().SetDecCBType(VIDRO_CONTENT_BOTH);
        callbacks.decode.set(nullptr);
        player.set(nullptr);
    }
    lock.unlock();
    fileEnd.wait();
    return stopping != nullptr;
}

std::shared_ptr<CDataManager> Port::closeSource()
{
    std::unique_lock lock(m_lifeMutex);
    auto closing = needSource();
    if (!closing)
        return nullptr;
    if (const auto reading = player.get())
        reading->Stop();
    source.set(nullptr);

    // The callbacks waited for here may themselves be waiting for the lock.
    lock.unlock();
    closing->Close();
    fileEnd.wait();
    return closing;
}

} // namespace vidro
