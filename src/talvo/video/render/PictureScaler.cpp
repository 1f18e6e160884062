#include "PictureScaler.h"

#include "YuvPicture.h"

#include <array>
#include <map>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {

constexpr int kBytesPerPixel = 4;
// The library writes whole vectors, so rows are aligned and padded to this many bytes.
constexpr int kRowAlignment = 64;
constexpr int kUnity = 1 << 16;

// The library takes 16.16 weights for a video-range source as they are, and stretches luma itself.
constexpr int scalerWeight(double weight)
{
    return static_cast<int>(weight * kUnity);
}

constexpr int kWeights[4] = {scalerWeight(YuvWeights::kRedFromV), scalerWeight(YuvWeights::kBlueFromU),
                             scalerWeight(YuvWeights::kGreenFromU), scalerWeight(YuvWeights::kGreenFromV)};

// Panes of one size that show pictures of one size share a context, which holds some hundred kilobytes: it serves
// the GUI thread only, and one picture at a time.
std::shared_ptr<SwsContext> sharedContext(QSize source, QSize target)
{
    using Sizes = std::array<int, 4>;
    static std::map<Sizes, std::weak_ptr<SwsContext>> contexts;
    std::weak_ptr<SwsContext>& shared = contexts[{source.width(), source.height(), target.width(), target.height()}];
    if (std::shared_ptr<SwsContext> context = shared.lock())
        return context;

    std::shared_ptr<SwsContext> context(sws_getContext(source.width(), source.height(), AV_PIX_FMT_YUV420P,
                                                       target.width(), target.height(), AV_PIX_FMT_RGB32, SWS_AREA,
                                                       nullptr, nullptr, nullptr),
                                        sws_freeContext);
    if (!context)
        return nullptr;
    constexpr int kVideoRange = 0;
    constexpr int kFullRange = 1;
    sws_setColorspaceDetails(context.get(), kWeights, kVideoRange, kWeights, kFullRange, 0, kUnity, kUnity);
    for (auto unused = contexts.begin(); unused != contexts.end();)
        unused = unused->second.expired() ? contexts.erase(unused) : std::next(unused);
    contexts[{source.width(), source.height(), target.width(), target.height()}] = context;
    return context;
}

} // namespace

bool PictureScaler::scale(const YuvView& picture, QSize target)
{
    // An odd last row or column has no colour samples of its own.
    const QSize source = picture.planeSize(1) * 2;
    if (source != m_source || target != m_target)
        prepare(source, target);
    m_hasImage = false;
    if (!m_context)
        return false;

    const std::uint8_t* const planes[4] = {picture.plane(0), picture.plane(1), picture.plane(2)};
    const int strides[4] = {picture.planeSize(0).width(), picture.planeSize(1).width(), picture.planeSize(2).width()};
    std::uint8_t* const output[4] = {m_image.bits()};
    const int outputStrides[4] = {m_image.bytesPerLine()};
    sws_scale(m_context.get(), planes, strides, 0, source.height(), output, outputStrides);
    m_hasImage = true;
    return true;
}

void PictureScaler::prepare(QSize source, QSize target)
{
    m_source = source;
    m_target = target;
    m_image = QImage();
    m_context.reset();
    if (source.isEmpty() || target.isEmpty())
        return;

    // An odd width would make the library interpolate the colours of every pixel, which is several times slower.
    const int evenWidth = (target.width() + 1) & ~1;
    m_context = sharedContext(source, {evenWidth, target.height()});
    if (!m_context)
        return;

    const int stride = (evenWidth * kBytesPerPixel / kRowAlignment + 1) * kRowAlignment;
    const std::size_t imageBytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(target.height());
    m_pixels = std::vector<std::uint8_t>(imageBytes + kRowAlignment);
    void* start = m_pixels.data();
    std::size_t room = m_pixels.size();
    std::align(kRowAlignment, imageBytes, start, room);
    m_image = QImage(static_cast<uchar*>(start), target.width(), target.height(), stride, QImage::Format_RGB32);
}
