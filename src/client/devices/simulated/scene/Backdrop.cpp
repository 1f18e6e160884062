/*
 * Draws the ground and buildings of one view into a YUV picture and keeps, for each pixel, how
 * near its solid is, so that movers can later be hidden behind it. The constructor projects the
 * campus faces, rasterises them under consecutive tags, and paint() has a Shader turn each tag
 * back into its face and colour. shared() puts a cache in front of this, so that equal views are
 * drawn once while somebody uses them.
 */
#include "Backdrop.h"

#include "Campus.h"
#include "Daylight.h"

#include <map>
#include <mutex>
#include <optional>

namespace halden::sim {

namespace {

Projection projectionOf(const View& view)
{
    const Viewpoint& mount = viewpoints()[view.viewpoint];
    const Vec3 aim = normalised(mount.target - mount.position);
    // Tilt adds to the mount's own pitch, and the sum stops one degree short of straight up or
    // down.
    const float pitch = std::clamp(std::asin(aim.z) + radians(view.tilt), radians(-89), radians(89));
    // Zoom divides the tangent, not the angle: 90 degrees at zoom 2 become about 53.
    const float fieldOfView = 2 * std::atan(std::tan(radians(mount.fieldOfView) / 2) / view.zoom);
    return {mount.position, std::atan2(aim.y, aim.x) - radians(view.pan), pitch, fieldOfView, view.width, view.height};
}

// Colours the samples of a raster whose tags count through the ground's faces and then the solids'.
class Shader {
public:
    explicit Shader(const Projection& projection)
        : m_projection(projection)
        , m_lit(m_campus.ground.size() + m_campus.solids.size())
    {
    }

    // Edges mix the colours of their faces; inside a face one sample stands for the pixel.
    Rgb pixel(const Raster& raster, int x, int y)
    {
        const int samples = raster.density() * raster.density();
        // With density 2 the samples sit at 0.25 and 0.75 of the pixel in both directions; with
        // density 1 the single one sits in the middle.
        const float offset = 0.5F / static_cast<float>(raster.density());
        Rgb sum;
        Rgb colour;
        for (int i = 0; i < samples; ++i) {
            const Raster::Sample& sample = raster.sample(x, y, i);
            // Shading is the slow part, so a sample with the same tag as the one before it reuses
            // that colour.
            if (i == 0 || sample.tag != raster.sample(x, y, i - 1).tag) {
                const float column = static_cast<float>(x) + offset * static_cast<float>(1 + 2 * (i & 1));
                const float row = static_cast<float>(y) + offset * static_cast<float>(1 + (i & 2));
                colour = shade(sample, m_projection.ray(column, row));
            }
            sum = sum + colour;
        }
        return sum * (1 / static_cast<float>(samples));
    }

private:
    Rgb shade(const Raster::Sample& sample, Vec3 ray)
    {
        if (sample.tag == Raster::kNothing)
            return Daylight::sky(ray);
        const auto tag = static_cast<std::size_t>(sample.tag);
        const bool ground = tag < m_campus.ground.size();
        const Face& face = ground ? m_campus.ground[tag] : m_campus.solids[tag - m_campus.ground.size()];
        const Vec3 eye = m_projection.eye();
        std::optional<Daylight::Lit>& lit = m_lit[tag];
        // Lighting depends on the face and the eye, not on the point, so it is worked out once per
        // tag, when the face first shows.
        if (!lit)
            lit = Daylight::light(face, eye);

        // Ground samples carry no nearness, so their depth comes from where the ray meets height
        // 0: an eye at height 6 and a ray falling 0.1 per unit give 60. The lower bound prevents a
        // division by zero near the horizon.
        const float depth = ground ? eye.z / std::max(-ray.z, 1e-3F) : 1 / sample.nearness;
        const Vec3 point = eye + ray * depth;
        Rgb colour = lit->shade + lit->sun * m_daylight.sunShare(point);
        if (face.material.grain > 0 && depth < 150)
            colour = colour * (1 + 0.22F * face.material.grain * Daylight::mottle(point));
        return Daylight::hazed(colour, depth);
    }

    // Must stay declared before m_lit, whose size the constructor takes from it.
    const Campus& m_campus = Campus::instance();
    const Daylight& m_daylight = Daylight::instance();
    const Projection& m_projection;
    std::vector<std::optional<Daylight::Lit>> m_lit;
};

// Compares the angles and the zoom exactly, so views that differ by a fraction of a degree do not
// share a backdrop.
struct ViewOrder {
    bool operator()(const View& a, const View& b) const { return a.key() < b.key(); }
};

} // namespace

Backdrop::Backdrop(const View& view, bool draft)
    : m_projection(projectionOf(view))
{
    Raster raster;
    raster.reset({0, 0, view.width, view.height}, draft || view.height > 1080 ? 1 : 2);
    // The count runs on from ground to solids and includes faces that are out of view, because the
    // Shader uses a tag as an index into the two lists.
    int tag = 0;
    for (const Face& face : Campus::instance().ground)
        raster.drawFlat(m_projection.project(face), tag++);
    for (const Face& face : Campus::instance().solids)
        raster.drawSolid(m_projection.project(face), tag++);

    m_picture.reset(view.width, view.height);
    m_nearness.resize(m_picture.lumaSize());
    paint(raster);
}

void Backdrop::paint(const Raster& raster)
{
    Shader shader(m_projection);
    for (int top = 0; top < m_picture.height; top += 2) {
        for (int left = 0; left < m_picture.width; left += 2) {
            // Luma is written per pixel, chroma as the mean of each 2x2 block, so width and height
            // must be even.
            Vec3 sum;
            for (int i = 0; i < 4; ++i) {
                const int x = left + (i & 1);
                const int y = top + (i >> 1);
                const Vec3 yuv = toYuv(shader.pixel(raster, x, y));
                m_picture.y(x, y) = toByte(yuv.x);
                m_nearness[static_cast<std::size_t>(y) * m_picture.width + x] = raster.sample(x, y).nearness;
                sum = sum + yuv;
            }
            m_picture.u(left, top) = toByte(sum.y / 4);
            m_picture.v(left, top) = toByte(sum.z / 4);
        }
    }
}

std::shared_ptr<const Backdrop> Backdrop::shared(const View& view)
{
    // Drawn outside the cache's lock, by the first who asks; others who want the same view wait for it.
    struct Slot {
        std::once_flag drawn;
        std::unique_ptr<Backdrop> backdrop;
    };
    static std::mutex mutex;
    static std::map<View, std::weak_ptr<Slot>, ViewOrder> cache;

    std::shared_ptr<Slot> slot;
    {
        const std::lock_guard lock(mutex);
        for (auto entry = cache.begin(); entry != cache.end();)
            entry = entry->second.expired() ? cache.erase(entry) : std::next(entry);
        slot = cache[view].lock();
        // The empty slot enters the cache before the lock is released, so a second caller finds it
        // and waits in call_once instead of drawing again.
        if (!slot)
            cache[view] = slot = std::make_shared<Slot>();
    }
    std::call_once(slot->drawn, [&] { slot->backdrop = std::make_unique<Backdrop>(view, false); });
    // Points to the backdrop but owns the slot, which keeps the weak cache entry alive as long as
    // the caller holds the result.
    return {slot, slot->backdrop.get()};
}

} // namespace halden::sim
