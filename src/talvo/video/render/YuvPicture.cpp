/*
 * Computes where the planes lie in one contiguous block, and copies such blocks into storage of
 * the picture's own.
 */
#include "YuvPicture.h"

#include <cstring>

namespace {

std::size_t area(QSize size)
{
    return static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
}

QSize chromaSize(QSize size)
{
    return {size.width() / 2, size.height() / 2};
}

// For 352 x 288, Y starts at 0, U at 101376 and V at 126720.
std::size_t planeOffset(QSize size, int plane)
{
    const std::size_t luma = area(size);
    const std::size_t offsets[YuvView::kPlaneCount] = {0, luma, luma * 5 / 4};
    return offsets[plane];
}

std::size_t blockSize(QSize size)
{
    return planeOffset(size, 2) + area(chromaSize(size));
}

} // namespace

// A side below 2 leaves no chroma samples and is refused; the sign is checked before the cast,
// which would make a negative count huge.
bool YuvView::fits(QSize size, int byteCount)
{
    return !chromaSize(size).isEmpty() && byteCount > 0 && static_cast<std::size_t>(byteCount) >= blockSize(size);
}

QSize YuvView::planeSize(int plane) const
{
    return plane == 0 ? m_size : chromaSize(m_size);
}

const std::uint8_t* YuvView::plane(int plane) const
{
    return m_block + planeOffset(m_size, plane);
}

void YuvPicture::assign(const YuvView& picture)
{
    // m_view points into m_bytes, so both change together.
    if (picture.size() != m_view.size()) {
        m_bytes = std::vector<std::uint8_t>(blockSize(picture.size()));
        m_view = YuvView(m_bytes.data(), picture.size());
    }
    std::memcpy(m_bytes.data(), picture.plane(0), blockSize(picture.size()));
}

void YuvPicture::clear()
{
    *this = YuvPicture();
}
