// Turns YUV pictures into RGB images of a pane's size on the processor, for machines without a graphics card.
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class YuvPicture;
struct SwsContext;

class PictureScaler {
public:
    // The image lives in the scaler until the next call. It is null when the sizes cannot be scaled.
    const QImage& scale(const YuvPicture& picture, QSize target);

private:
    struct ContextDeleter {
        void operator()(SwsContext* context) const;
    };

    void prepare(QSize source, QSize target);

    QSize m_source;
    QSize m_target;
    std::unique_ptr<SwsContext, ContextDeleter> m_context;
    std::vector<std::uint8_t> m_pixels;
    QImage m_image; // a view of m_pixels
};
