#include "CPTZButtons.h"

#include "CCommandButton.h"
#include "PtzCode.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr QSize kPadSize(94, 91);
constexpr int kOuterRadius = 46;
constexpr int kInnerRadius = 20;
constexpr QPoint kCentre(kOuterRadius, kOuterRadius);

// Clockwise from the top.
constexpr int kSectorCommands[] = {PtzCode::Up,   PtzCode::UpRight,  PtzCode::Right, PtzCode::DownRight,
                                   PtzCode::Down, PtzCode::DownLeft, PtzCode::Left,  PtzCode::UpLeft};
constexpr int kSectorCount = std::size(kSectorCommands);
constexpr int kRingPoints = 2 * kSectorCount;

// The rings have a point in the middle and on each edge of every sector.
QPoint ringPoint(int radius, int step)
{
    const double angle = 2 * M_PI * step / kRingPoints;
    return kCentre + QPoint(qRound(radius * qSin(angle)), -qRound(radius * qCos(angle)));
}

QPolygon sectorShape(int sector)
{
    QPolygon shape;
    for (const int offset : {-1, 0, 1})
        shape << ringPoint(kOuterRadius, 2 * sector + offset);
    for (const int offset : {1, 0, -1})
        shape << ringPoint(kInnerRadius, 2 * sector + offset);
    return shape;
}

} // namespace

CPTZButtons::CPTZButtons(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("PtzButtons");
    setFixedSize(kPadSize);
    for (int sector = 0; sector < kSectorCount; ++sector)
        createButton(sectorShape(sector), kSectorCommands[sector]);

    QPolygon disc;
    for (int step = 0; step < kRingPoints; ++step)
        disc << ringPoint(kInnerRadius, step);
    createButton(disc, 0)->setEnabled(false);
}

void CPTZButtons::paintEvent(QPaintEvent*)
{
    constexpr double kRim = kOuterRadius - 1.5; // the pad is a little lower than the ring
    constexpr double kArrow = (kRim + kInnerRadius) / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kCentre);
    painter.setPen(m_lineColor);
    painter.setBrush(m_ringColor);
    painter.drawEllipse(QPointF(), kRim, kRim);
    painter.drawEllipse(QPointF(), kInnerRadius, kInnerRadius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_arrowColor);
    for (int sector = 0; sector < kSectorCount; ++sector) {
        const double size = sector % 2 == 0 ? 5.5 : 3.5;
        painter.drawPolygon(QPolygonF({{0, -kArrow - size}, {size, -kArrow + size / 2}, {-size, -kArrow + size / 2}}));
        painter.rotate(360.0 / kSectorCount);
    }
}

// Every button covers the whole pad; its mask decides where it is hit and painted.
CCommandButton* CPTZButtons::createButton(const QRegion& shape, int command)
{
    auto* button = new CCommandButton(this);
    button->setObjectName("PtzButtons");
    button->setFixedSize(kPadSize);
    button->setMask(shape);
    button->setCommand(command);
    connect(button, &CCommandButton::clicked, this, &CPTZButtons::clicked);
    return button;
}
