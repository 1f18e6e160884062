/*
 * Turns planar YUV pictures with halved chroma into BMP images, using integer tables in place of
 * floating-point factors. stretched() decides the output size for both bmpImageSize() and
 * convertToBmp(), so the buffer and the bytes written agree. Sizes must satisfy
 * isConvertibleToBmp() first, as the conversion does not check them.
 */
#include "export/BmpImage.h"

#include "VidroTables.h"
#include "base/File.h"

namespace {

// Factors are scaled by 8192, so 9535 stands for about 1.164. Entries below the origin are
// negative.
constexpr std::array<std::int32_t, 256> makeTable(int factor, int origin)
{
    std::array<std::int32_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = factor * (i - origin);
    return table;
}

} // namespace

const std::array<std::int32_t, 256> RGB_Y_tab = makeTable(9535, 16);
const std::array<std::int32_t, 256> B_U_tab = makeTable(16531, 128);
const std::array<std::int32_t, 256> G_U_tab = makeTable(3203, 128);
const std::array<std::int32_t, 256> G_V_tab = makeTable(6660, 128);
const std::array<std::int32_t, 256> R_V_tab = makeTable(13074, 128);

namespace vidro {

namespace {

constexpr std::size_t kHeaderSize = 54;

PictureSize stretched(PictureSize size)
{
    // 704x288 becomes 704x576, and so does 352x576. 352x288 meets neither condition and stays as
    // it is.
    if (size.width >= 640 && size.width <= 720 && size.height >= 240 && size.height <= 288)
        return {size.width, 2 * size.height};
    if (size.width >= 320 && size.width <= 352 && size.height >= 480 && size.height <= 576)
        return {2 * size.width, size.height};
    return size;
}

std::uint8_t toComponent(std::int32_t scaled)
{
    // Sums can leave the range on both sides: luma 235 with U 255 gives 4187602 >> 13 = 511, which
    // becomes 255.
    return static_cast<std::uint8_t>(std::clamp(scaled >> 13, 0, 255));
}

// An odd last row or column takes the colour of its neighbour.
std::uint8_t* convertRow(const Picture& picture, int row, int repeats, std::uint8_t* to)
{
    const std::ptrdiff_t width = picture.size.width;
    // In a picture 5 rows high there are two chroma rows, so row 4 uses row 1 instead of a missing
    // row 2. With a height below 2 the index would be negative.
    const std::ptrdiff_t chromaRow = std::min(row / 2, picture.size.height / 2 - 1) * (width / 2);
    const std::uint8_t* y = picture.data + row * width;
    const std::uint8_t* u = picture.u() + chromaRow;
    const std::uint8_t* v = picture.v() + chromaRow;

    for (std::ptrdiff_t column = 0; column < width; ++column) {
        const std::ptrdiff_t pair = std::min(column / 2, width / 2 - 1);
        const std::int32_t luma = RGB_Y_tab[y[column]];
        // BMP stores blue first, then green and red.
        const std::array<std::uint8_t, 3> pixel{toComponent(luma + B_U_tab[u[pair]]),
                                                toComponent(luma - G_U_tab[u[pair]] - G_V_tab[v[pair]]),
                                                toComponent(luma + R_V_tab[v[pair]])};
        for (int i = 0; i < repeats; ++i)
            to = std::copy(pixel.begin(), pixel.end(), to);
    }
    return to;
}

} // namespace

bool isConvertibleToBmp(long width, long height)
{
    // The upper limit keeps the largest image, 3 * 16384 * 16384 + 54 bytes, within the header's
    // 32-bit size.
    return std::min(width, height) >= 2 && std::max(width, height) <= 16384;
}

std::size_t bmpImageSize(PictureSize size)
{
    return kHeaderSize + 3 * stretched(size).lumaBytes();
}

void convertToBmp(const Picture& picture, std::uint8_t* target)
{
    const PictureSize size = stretched(picture.size);
    ByteWriter header;
    header.tag("BM").u32(bmpImageSize(picture.size)).u32(0).u32(kHeaderSize);
    header.u32(40).u32(size.width).u32(size.height).u16(1).u16(24).zeros(24);
    target = std::copy(header.bytes().begin(), header.bytes().end(), target);

    const int rowRepeats = size.height / picture.size.height;
    // A positive height in the header means that the bottom row comes first. When 288 rows become
    // 576, output rows 575 and 574 both come from row 287.
    for (int row = size.height - 1; row >= 0; --row)
        target = convertRow(picture, row / rowRepeats, size.width / picture.size.width, target);
}

bool writeBmpFile(const Picture& picture, const char* path)
{
    Bytes image(bmpImageSize(picture.size));
    convertToBmp(picture, image.data());
    OutputFile file;
    // close() counts as well, since buffered data may fail to reach the disk only then.
    return file.create(path) && file.write(image) && file.close();
}

} // namespace vidro
