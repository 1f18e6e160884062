// Turns YUV pictures into RGB images of a pane's size on the processor, for machines without a graphics card.
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class YuvView;
struct SwsContext;

class PictureScaler {
public:
    // Scales and converts in one pass, straight from the picture's block into the image. False, and no image, when
    // the sizes cannot be scaled.
    bool scale(const YuvView& picture, QSize target);

    bool hasImage() const { return m_hasImage; }
    // The last picture scaled, while there is one.
    const QImage& image() const { return m_image; }

private:
    void prepare(QSize source, QSize target);

    QSize m_source;
    QSize m_target;
    std::shared_ptr<SwsContext> m_context;
    std::vector<std::uint8_t> m_pixels;
    QImage m_image; // a view of m_pixels
    bool m_hasImage = false;
};
