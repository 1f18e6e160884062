#include "CEncodeSnapShotConfig.h"

#include "CEncodeMediaConfig.h"
#include "Form.h"

namespace {

struct Size {
    const char* name;
    int pixels;
};

struct SnapshotSize {
    Size pal;
    Size ntsc = pal;
};

// By resolution index. Where a name and a count differ, the count holds.
constexpr SnapshotSize kSizes[] = {
    {{"D1(704x576)", 405504}, {"D1(704x480)", 337920}},
    {{"HD1(704x288)", 202752}, {"HD1(704x240)", 168960}},
    {{"BCIF(352x576)", 202752}, {"BCIF(352x480)", 168960}},
    {{"CIF(352x288)", 101376}, {"CIF(352x240)", 84480}},
    {{"QCIF(176x144)", 25344}, {"QCIF(176x120)", 21120}},
    {{"VGA(640x480)", 307200}},
    {{"QVGA(320x240)", 76800}},
    {{"SVCD(480x480)", 230400}},
    {{"QQVGA(160x128)", 20480}},
    {{"ND1(240*192)", 46080}},
    {{"960H(926*576)", 533376}},
    {{"720P(1280*720)", 921600}},
    {{"1.3M(1280*960)", 1228800}},
    {{"UXGA(1600*1200)", 1920000}},
    {{"1080P(1920*1080)", 2073600}},
    {{"WUXGA(1920*1200)", 2304000}},
    {{"2.5M(480x480)", 2635776}},
    {{"3M(160x128)", 3145728}},
    {{"5M(2592*1944)", 5271552}},
};

} // namespace

CEncodeSnapShotConfig::CEncodeSnapShotConfig(QWidget* parent)
    : ConfigPage("CEncodeSnapShotConfig", parent)
    , m_resolution(form::comboBox("comboBoxResolution"))
    , m_quality(form::comboBox("comboBoxQuality", CEncodeMediaConfig::qualityNames()))
    , m_interval(form::comboBox("comboBoxInterval"))
{
    m_resolution->setMinimumWidth(180);
    setForm(form::grid({
        {tr("Resolution"), m_resolution},
        {tr("Quality"), m_quality},
        {tr("Snap Interval"), m_interval, form::grow(form::label(tr("S")))},
    }));
    bind(m_resolution, format().Resolution);
    bind(m_quality, format().Quality).countingFrom(1);
    bind(m_interval, format().FPS);
}

void CEncodeSnapShotConfig::prepare()
{
    listResolutions();
    listIntervals();
}

// A value that is not on offer gives way to the first that is.
void CEncodeSnapShotConfig::fill()
{
    for (QComboBox* list : {m_resolution, m_quality, m_interval})
        list->setCurrentIndex(std::max(list->currentIndex(), 0));
}

// Those that are no larger than the present one.
void CEncodeSnapShotConfig::listResolutions()
{
    const CONFIG_EncodeAbility& ability = record().encodeAbility;
    const std::uint32_t own = ability.ImageSizePerChannel[0];
    const std::uint32_t mask = own != 0 ? own : ability.EncodeInfo[ENCODE_MAIN].ResolutionMask;
    const auto standard =
        record().generalInfo.videoStandard == VIDEO_STANDARD_PAL ? &SnapshotSize::pal : &SnapshotSize::ntsc;
    const int present = format().Resolution;

    m_resolution->clear();
    for (int index = 0; records::isIndexOf(index, kSizes); ++index) {
        const Size& size = kSizes[index].*standard;
        const bool fits = !records::isIndexOf(present, kSizes) || size.pixels <= (kSizes[present].*standard).pixels;
        if (fits && (mask & resolutionMask(index)))
            m_resolution->addItem(tr(size.name), index);
    }
}

// A positive value is a number of pictures a second, a negative one the seconds between two.
void CEncodeSnapShotConfig::listIntervals()
{
    const auto addSeconds = [this](int first, int last, int step) {
        for (int seconds = first; seconds <= last; seconds += step)
            m_interval->addItem(QString::number(seconds), -seconds);
    };
    m_interval->clear();
    if (selection().isCamera()) {
        addSeconds(5, 120, 1);
        addSeconds(300, 3600, 300);
    } else {
        m_interval->addItem(tr("0.5"), 2);
        m_interval->addItem(tr("1"), 1);
        addSeconds(2, 5, 1);
    }
}
