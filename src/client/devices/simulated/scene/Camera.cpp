/*
 * Composes each picture in layers: the still backdrop, the movers from far to near, blur and
 * exposure, then the captions. aim() chooses the backdrop first, because drawMovers() uses its
 * projection and blendPatch() its nearness to hide what is behind a building. Each mover becomes a
 * small mesh, is rasterised into a patch of its own and blended into the picture. Mesh, outlines
 * and colours share one index, the face's tag, with the shadow's faces first.
 */
#include "Camera.h"

#include "Daylight.h"

#include <QDateTime>

namespace halden::sim {

namespace {

constexpr int kShadowFaces = 3; // a mover's mesh starts with its shadow

// The shadow of a box: its footprint, its roof's, and the band between the two.
void addShadow(const Mover& mover, Mesh& mesh)
{
    const Vec3 half = mover.halfSize();
    // The shadow is cast from 1.7 half heights, which is 85 percent of the mover's full height.
    const Vec3 reach = Daylight::shadowOf({0, 0, half.z * 1.7F});
    const Builder ground(mesh);
    // These two faces and the band below make up kShadowFaces. The mesh must come in empty, since
    // front() is taken to be the footprint.
    for (const Vec3 offset : {Vec3{}, reach})
        ground.at(mover.position + offset, mover.heading).flat({-half.x, -half.y}, {half.x, half.y}, {});

    const Face footprint = mesh.front();
    // The cross product tells how far a corner lies to the side of the shadow's direction. With a
    // reach of (2, 0) it is -2y, so the corners with the largest and smallest y bound the band.
    const auto [first, last] =
        std::minmax_element(footprint.corners.begin(), footprint.corners.begin() + 4,
                            [&](Vec3 a, Vec3 b) { return cross(a, reach).z < cross(b, reach).z; });
    ground.face({*first, *last, *last + reach, *first + reach}, {});
}

// Aligned to the chroma samples, and within the picture.
PixelRect boundsOf(const std::vector<Outline>& outlines, const Picture& picture)
{
    // Without any corner the bounds stay inverted, which gives a negative width and height, and
    // drawMover() then returns early.
    Point low{HUGE_VALF, HUGE_VALF};
    Point high{-HUGE_VALF, -HUGE_VALF};
    for (const Outline& outline : outlines) {
        for (int i = 0; i < outline.count; ++i) {
            low = {std::min(low.x, outline.corners[i].x), std::min(low.y, outline.corners[i].y)};
            high = {std::max(high.x, outline.corners[i].x), std::max(high.y, outline.corners[i].y)};
        }
    }
    const auto even = [](float value, int limit) {
        // Clamped before the cast, because converting an infinite or huge float to int is
        // undefined.
        return static_cast<int>(std::clamp(value, 0.F, static_cast<float>(limit))) & ~1;
    };
    const int left = even(low.x, picture.width);
    const int top = even(low.y, picture.height);
    // The 2 makes up for rounding down to even: a right edge at 100.4 gives 102, so pixels 100 and
    // 101 are still inside.
    return {left, top, even(high.x + 2, picture.width) - left, even(high.y + 2, picture.height) - top};
}

// A running average along the rows and down the columns of the luma plane.
void blur(Picture& picture, float amount)
{
    // The weight of the neighbour, in 256ths: an amount of 1 gives 128, an even mix, and 12.8
    // gives 237.
    const int keep = static_cast<int>(256 * amount / (amount + 1));
    const auto smear = [&](std::size_t step) {
        const auto pull = [&](std::size_t i, std::size_t from) {
            picture.bytes[i] =
                static_cast<std::uint8_t>((picture.bytes[from] * keep + picture.bytes[i] * (256 - keep) + 128) >> 8);
        };
        // Each sample mixes in a neighbour that is already averaged, so detail trails along the
        // direction of travel. The second pass runs backwards to even that out; otherwise the
        // picture would appear to shift.
        for (std::size_t i = step; i < picture.lumaSize(); ++i)
            pull(i, i - step);
        for (std::size_t i = picture.lumaSize() - step; i-- > 0;)
            pull(i, i + step);
    };
    smear(1);
    smear(picture.width);
}

void expose(Picture& picture, float gain)
{
    // A sample's new level depends on its old one alone, so 256 results in a table serve the whole
    // plane. The origin stays fixed: 16 is black for luma, 128 is no colour for chroma. At gain
    // 0.5, luma 116 becomes 66 and chroma 148 becomes 138.
    const auto scale = [](auto begin, auto end, float origin, float factor) {
        std::array<std::uint8_t, 256> curve{};
        for (std::size_t i = 0; i < curve.size(); ++i)
            curve[i] = toByte(origin + (static_cast<float>(i) - origin) * factor);
        std::for_each(begin, end, [&](std::uint8_t& sample) { sample = curve[sample]; });
    };
    const auto chroma = picture.bytes.begin() + static_cast<std::ptrdiff_t>(picture.lumaSize());
    if (gain != 1)
        scale(picture.bytes.begin(), chroma, 16, gain);
    if (gain < 1)
        scale(chroma, picture.bytes.end(), 128, gain);
}

} // namespace

const Picture& Camera::take(const Shot& shot, int width, int height)
{
    const int textSize = std::max(12, height / 26);
    if (shot.signal == Shot::Signal::Lost) {
        m_picture.reset(width, height);
        m_notice.set(QStringLiteral("NO VIDEO"), textSize * 2);
        m_notice.draw(m_picture, {0.5F, 0.5F});
    } else {
        aim({shot.viewpoint, shot.pose.pan, shot.pose.tilt, shot.pose.zoom, width, height});
        // A copy, since everything below draws into it while the backdrop may be shared with other
        // cameras.
        m_picture = m_backdrop->picture();
        drawMovers(shot.time);
        const bool covered = shot.signal == Shot::Signal::Covered;
        const float softness = covered ? 1 : std::abs(shot.pose.focus);
        // Blur and exposure come after the movers, so that these are affected too, and before the
        // captions, which stay sharp and bright.
        if (softness > 0.05F)
            blur(m_picture, softness * static_cast<float>(width) / 150);
        // An iris of 1 doubles the light, 0 leaves it and -1 halves it.
        expose(m_picture, covered ? 0.15F : std::exp2(shot.pose.iris));
    }

    const auto clock = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(shot.time));
    m_clock.set(shot.showsTime ? clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString(), textSize);
    m_clock.draw(m_picture, {1, 0});
    m_name.set(shot.name, textSize);
    m_name.draw(m_picture, {0, 1});
    return m_picture;
}

void Camera::aim(const View& view)
{
    // A changed view gets a draft of its own, outside the cache, at each picture until the head
    // rests. The first picture with an unchanged view replaces the draft with the shared, finished
    // backdrop; after that it is kept.
    const bool turning = m_backdrop && view.key() != m_view.key();
    if (turning)
        m_backdrop = std::make_shared<Backdrop>(view, true);
    else if (!m_backdrop || m_draft)
        m_backdrop = Backdrop::shared(view);
    m_draft = turning;
    m_view = view;
}

void Camera::drawMovers(double time)
{
    const Projection& projection = m_backdrop->projection();
    const auto distance = [&](const Mover& mover) { return length(mover.position - projection.eye()); };
    std::vector<Mover> movers = moversAt(time);
    // Farthest first: blendPatch() tests depth against the backdrop but not between movers, so
    // nearer ones must be painted over farther ones.
    std::sort(movers.begin(), movers.end(), [&](const Mover& a, const Mover& b) { return distance(a) > distance(b); });
    for (const Mover& mover : movers) {
        if (projection.sees(mover.position, 2 * length(mover.halfSize())))
            drawMover(mover);
    }
}

void Camera::drawMover(const Mover& mover)
{
    const Projection& projection = m_backdrop->projection();
    m_mesh.clear();
    addShadow(mover, m_mesh);
    mover.build(m_mesh);

    m_outlines.clear();
    for (const Face& face : m_mesh)
        m_outlines.push_back(projection.project(face));
    const PixelRect area = boundsOf(m_outlines, m_picture);
    if (area.width <= 0 || area.height <= 0)
        return;

    // Smooth edges only where they are cheap, which is also where jagged ones would show most.
    m_patch.reset(area, area.width * area.height < 6000 ? 2 : 1);
    // Sunlight is sampled once, at half the mover's height, and holds for all its faces.
    const float sun = Daylight::instance().sunShare(mover.position + Vec3{0, 0, mover.halfSize().z});
    const float distance = length(mover.position - projection.eye());
    m_colours.clear();
    for (int tag = 0; tag < static_cast<int>(m_mesh.size()); ++tag) {
        const Daylight::Lit lit = Daylight::light(m_mesh[tag], projection.eye());
        // Added for every face, even a shadow that is not drawn, so that m_colours can be indexed
        // by tag.
        m_colours.push_back(toYuv(Daylight::hazed(lit.shade + lit.sun * sun, distance)));
        if (tag >= kShadowFaces)
            m_patch.drawSolid(m_outlines[tag], tag);
        else if (sun > 0.5F)
            m_patch.drawFlat(m_outlines[tag], tag);
    }
    blendPatch(area);
}

void Camera::blendPatch(PixelRect area)
{
    const int samples = m_patch.density() * m_patch.density();
    const float share = 1 / static_cast<float>(samples);
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const float hiddenBy = m_backdrop->nearness(x, y);
            Vec3 sum;
            float uncovered = 1;
            float shadow = 0;
            for (int i = 0; i < samples; ++i) {
                const Raster::Sample& sample = m_patch.sample(x, y, i);
                // Flat faces have nearness 0, so a shadow shows where the backdrop has 0 as well,
                // and not on top of a solid.
                if (sample.tag == Raster::kNothing || sample.nearness < hiddenBy)
                    continue;
                if (sample.tag < kShadowFaces) {
                    shadow += 0.37F * share;
                } else {
                    sum = sum + m_colours[sample.tag] * share;
                    uncovered -= share;
                }
            }
            // Exact comparison works here, because both values are untouched unless a sample
            // counted.
            if (uncovered == 1 && shadow == 0)
                continue;
            const auto blend = [](std::uint8_t& level, float keep, float add) {
                level = toByte(static_cast<float>(level) * keep + add);
            };
            // A shadow pulls luma towards black: fully shadowed, 180 becomes 180 * 0.63 + 16 *
            // 0.37, about 119. Where the mover covers half the samples, half of the old level
            // remains under its colour.
            blend(m_picture.y(x, y), uncovered - shadow, sum.x + 16 * shadow);
            // One chroma sample serves a 2x2 block and takes its blend from the top left pixel.
            // boundsOf() starts the area at even coordinates, so that pixel is inside for every
            // block.
            if (((x | y) & 1) == 0) {
                blend(m_picture.u(x, y), uncovered, sum.y);
                blend(m_picture.v(x, y), uncovered, sum.z);
            }
        }
    }
}

} // namespace halden::sim
