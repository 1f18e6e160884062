/*
 * Wraps one port of the Vidro library as an object that plays either a stream fed frame by frame
 * or a file. The factory functions take a port through create, open it and return null if a step
 * fails; the half-made player then closes and frees its port as it is destroyed. The library's
 * callbacks reach a player's Outputs by port number, through outputsOfPort. A stream plays as soon
 * as it is opened, while a file waits for play().
 */
#include "windows/Player.h"

#include "Vidro.h"
#include "records/media/FxHeader.h"

namespace halden {

namespace {

constexpr int kUnpacedFluency = 7;
constexpr std::size_t kRecordedBufferFactor = 4; // eightfold speed reads further ahead than live video does

// The decode callback, the only one that tells the sample rate, carries no user value.
std::array<std::atomic<const Player::Outputs*>, VIDRO_PORT_COUNT> outputsOfPort;

// The ring buffer is written all the way round, so every byte of it costs memory.
std::size_t bufferSizeFor(const Frame& keyFrame)
{
    constexpr std::size_t kLeast = std::size_t{256} * 1024;
    constexpr std::size_t kMost = std::size_t{16} * 1024 * 1024;
    const media::FxHeader header = media::readFxHeader(keyFrame.data, keyFrame.size).value_or(media::FxHeader());
    // A picture of 1920 x 1080 with a key frame of 300,000 bytes gives the larger of 2,073,600 and
    // 1,200,000, so 2,073,600 bytes.
    return std::clamp(std::max(static_cast<std::size_t>(header.width) * header.height, 4 * keyFrame.size), kLeast,
                      kMost);
}

void onPicture(long port, char* yuv, long size, long width, long height, long, long, long)
{
    // The entry is set before the callbacks are registered, so it is not null here; the function
    // in it may be empty.
    if (const auto& picture = outputsOfPort[port].load()->picture)
        picture({yuv, static_cast<int>(size), static_cast<int>(width), static_cast<int>(height)});
}

void onSound(long port, char* pcm, long size, FRAME_INFO* info, long)
{
    // For sound, nFrameRate holds the sample rate. Whatever is not 8-bit PCM is taken as 16-bit.
    if (const auto& sound = outputsOfPort[port].load()->sound)
        sound({pcm, static_cast<int>(size), info->nType == VIDRO_FORMAT_PCM8 ? 8 : 16,
               static_cast<int>(info->nFrameRate)});
}

void onIndexed(long port, long)
{
    if (const auto& indexed = outputsOfPort[port].load()->indexed)
        indexed();
}

void onFileEnded(long port, long)
{
    if (const auto& fileEnded = outputsOfPort[port].load()->fileEnded)
        fileEnded();
}

} // namespace

Player::Player(long port, Outputs outputs)
    : m_port(port)
    , m_outputs(std::move(outputs))
{
    // The address of m_outputs holds for the player's whole life, since a Player can be neither
    // copied nor moved.
    outputsOfPort[port] = &m_outputs;
    VIDRO_SetDisplayCallBack(port, onPicture, 0);
    VIDRO_SetDecCBStream(port, VIDRO_CONTENT_AUDIO);
    VIDRO_SetDecCallBack(port, onSound);
    VIDRO_SetFileRefCallBack(port, onIndexed, 0);
    VIDRO_SetFileEndCallBack(port, onFileEnded, 0);
    // A port remembers the fluency of its last user, and the highest would switch pacing off.
    setFluency(kUnpacedFluency - 1);
}

Player::~Player()
{
    // Members outlive this body, so m_outputs is still there for a callback that runs while the
    // port stops and closes. The port is freed last, so that no other player gets it before it is
    // closed.
    VIDRO_Stop(m_port);
    // openStream sets the size before it tries to open, so a stream that failed to open is closed
    // as a stream too.
    if (m_bufferSize > 0)
        VIDRO_CloseStream(m_port);
    else
        VIDRO_CloseFile(m_port);
    VIDRO_FreePort(m_port);
}

std::unique_ptr<Player> Player::create(Outputs outputs)
{
    long port = 0;
    return std::unique_ptr<Player>(VIDRO_GetPort(&port) ? new Player(port, std::move(outputs)) : nullptr);
}

std::unique_ptr<Player> Player::forLive(const Frame& keyFrame, int fluency, Outputs outputs)
{
    std::unique_ptr<Player> player = create(std::move(outputs));
    if (!player)
        return nullptr;
    // Replaces the constructor's level before the stream begins to play.
    player->setFluency(fluency);
    return player->openStream(VIDRO_STREAM_REALTIME, bufferSizeFor(keyFrame)) ? std::move(player) : nullptr;
}

std::unique_ptr<Player> Player::forRecordedStream(const Frame& keyFrame, Outputs outputs)
{
    std::unique_ptr<Player> player = create(std::move(outputs));
    // The factor comes after the clamp, so 2,073,600 bytes become 8,294,400, and the buffer can
    // reach 64 MiB.
    const std::size_t bufferSize = kRecordedBufferFactor * bufferSizeFor(keyFrame);
    return player && player->openStream(VIDRO_STREAM_FILE, bufferSize) ? std::move(player) : nullptr;
}

std::unique_ptr<Player> Player::forFile(const std::string& path, QByteArray index, Outputs outputs)
{
    std::unique_ptr<Player> player = create(std::move(outputs));
    if (player && !index.isEmpty())
        VIDRO_SetRefValue(player->m_port, reinterpret_cast<unsigned char*>(index.data()), index.size());
    // The library takes a writable string, hence the temporary copy, which lives until the call
    // has returned.
    return player && VIDRO_OpenFile(player->m_port, std::string(path).data()) ? std::move(player) : nullptr;
}

bool Player::openStream(unsigned long mode, std::size_t bufferSize)
{
    m_bufferSize = bufferSize;
    return VIDRO_SetStreamOpenMode(m_port, mode) && VIDRO_OpenStream(m_port, nullptr, 0, bufferSize) && play(0);
}

bool Player::suits(const Frame& keyFrame) const
{
    // Allows some growth before a new player is needed: a live buffer of 2,073,600 bytes suits a
    // key frame that asks for up to 4,147,200. A file's size is 0, so nothing suits it.
    return bufferSizeFor(keyFrame) <= 2 * m_bufferSize;
}

bool Player::input(const Frame& frame)
{
    return VIDRO_InputData(m_port, const_cast<std::uint8_t*>(frame.data), frame.size);
}

std::size_t Player::unreadBytes() const
{
    return VIDRO_GetSourceBufferRemain(m_port);
}

bool Player::isDrained() const
{
    // An empty source buffer is not enough, as decoded pictures may still wait to be shown.
    return unreadBytes() == 0 && VIDRO_GetBufferValue(m_port, VIDRO_BUFFER_PICTURES) == 0;
}

void Player::setFluency(int level)
{
    VIDRO_AdjustFluency(m_port, level);
}

QByteArray Player::index() const
{
    unsigned long size = 0;
    // Without a buffer this call only asks for the size; the second one fills the array. Should
    // that fail, the uninitialized bytes are dropped for an empty array, which forFile takes as no
    // index.
    VIDRO_GetRefValue(m_port, nullptr, &size);
    QByteArray index(static_cast<int>(size), Qt::Uninitialized);
    return VIDRO_GetRefValue(m_port, reinterpret_cast<unsigned char*>(index.data()), &size) ? index : QByteArray();
}

bool Player::locate(std::time_t secondsFromStart)
{
    // A time past the end becomes the end: 500 seconds into a file of 300 gives 300, passed on as
    // 300,000 milliseconds.
    const unsigned long seconds = std::min<unsigned long>(secondsFromStart, VIDRO_GetFileTime(m_port));
    return VIDRO_SetPlayedTimeEx(m_port, seconds * 1000);
}

void Player::seekRoughly(double share)
{
    VIDRO_SetPlayPos(m_port, static_cast<float>(std::clamp(share, 0.0, 1.0)));
}

double Player::playedShare() const
{
    return std::clamp<double>(VIDRO_GetPlayPos(m_port), 0, 1);
}

bool Player::play(int speedSteps)
{
    if (!VIDRO_Play(m_port, nullptr))
        return false;
    VIDRO_Pause(m_port, 0);
    // The count starts again from normal speed, and setSpeed then makes every step anew.
    m_speedSteps = 0;
    setSpeed(speedSteps);
    return true;
}

void Player::setSpeed(int speedSteps)
{
    // The library changes speed one step a call, so going from 1 to -1 takes two calls of
    // VIDRO_Slow. When it refuses a step the loop ends, and m_speedSteps holds the speed really
    // reached.
    while (m_speedSteps < speedSteps && VIDRO_Fast(m_port))
        ++m_speedSteps;
    while (m_speedSteps > speedSteps && VIDRO_Slow(m_port))
        --m_speedSteps;
}

void Player::pause()
{
    VIDRO_Pause(m_port, 1);
}

bool Player::stepForward()
{
    return VIDRO_NextFrame(m_port);
}

bool Player::stepBack()
{
    return VIDRO_PrevFrame(m_port);
}

std::time_t Player::pictureTime() const
{
    return static_cast<std::time_t>(VIDRO_GetCurTimeStamp(m_port));
}

void Player::setColour(const tagHalden_ColorInfo& colour)
{
    VIDRO_SetColor(m_port, 0, colour.brightness, colour.contrast, colour.saturation, colour.hue);
}

void Player::setSounding(bool on)
{
    if (on)
        VIDRO_PlaySoundShare(m_port);
    else
        VIDRO_StopSoundShare(m_port);
}

QByteArray Player::bitmap() const
{
    constexpr long kHeaderRoom = 1024;
    long width = 0;
    long height = 0;
    if (VIDRO_GetPlayedFrames(m_port) == 0 || !VIDRO_GetPictureSize(m_port, &width, &height))
        return {};
    // A BMP row of 24-bit pixels is padded to a multiple of 4 bytes, by 3 at most: a width of 5
    // needs 16 bytes and gets 18.
    QByteArray bytes(static_cast<int>(kHeaderRoom + (3 * width + 3) * height), Qt::Uninitialized);
    // The array shrinks to the bytes written; a negative result counts as 0 and leaves it empty.
    bytes.resize(
        static_cast<int>(std::max(VIDRO_CatchPicBuf(m_port, bytes.data(), bytes.size(), &width, &height, 0), 0L)));
    return bytes;
}

} // namespace halden
