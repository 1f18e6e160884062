// A line of text that a camera writes into its picture. Drawn with FreeType, since Qt's fonts need a
// GUI application and the library may run without one.
#pragma once

#include "Picture.h"

#include <QString>

namespace halden::sim {

class Caption {
public:
    // Costs nothing while text and size stay the same.
    void set(const QString& text, int pixelSize);

    // White on a dark plate. The position is a share of the free room: 0 left or top, 1 right or bottom.
    void draw(Picture& picture, Point position) const;

private:
    QString m_text;
    int m_pixelSize = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_coverage;
};

} // namespace halden::sim
