#include "YuvPicture.h"

#include <cstring>

namespace {

// The scaler's vector code reads a little past the last sample.
constexpr std::size_t kReadSlack = 64;

std::size_t area(QSize size)
{
    return static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
}

QSize chromaSize(QSize size)
{
    return {size.width() / 2, size.height() / 2};
}

std::size_t planeOffset(QSize size, int plane)
{
    const std::size_t luma = area(size);
    const std::size_t offsets[YuvPicture::kPlaneCount] = {0, luma, luma * 5 / 4};
    return offsets[plane];
}

std::size_t blockSize(QSize size)
{
    return planeOffset(size, 2) + area(chromaSize(size));
}

} // namespace

bool YuvPicture::fits(QSize size, int byteCount)
{
    return !chromaSize(size).isEmpty() && byteCount > 0 && static_cast<std::size_t>(byteCount) >= blockSize(size);
}

void YuvPicture::assign(const std::uint8_t* block, QSize size)
{
    if (size != m_size) {
        m_bytes = std::vector<std::uint8_t>(blockSize(size) + kReadSlack);
        m_size = size;
    }
    std::memcpy(m_bytes.data(), block, blockSize(size));
}

void YuvPicture::clear()
{
    *this = YuvPicture();
}

QSize YuvPicture::planeSize(int plane) const
{
    return plane == 0 ? m_size : chromaSize(m_size);
}

const std::uint8_t* YuvPicture::plane(int plane) const
{
    return m_bytes.data() + planeOffset(m_size, plane);
}
