#include "CEncodeMediaConfig.h"

#include "Form.h"
#include "StreamLimits.h"

namespace {

constexpr EncodeStream kStreams[] = {ENCODE_MAIN, ENCODE_EXTRA};
constexpr int kLongestGop = 12;
constexpr int kSmartH264Gop = 2;
constexpr int kHighestListedFps = 240; // whatever a device claims

constexpr const char* kCompressionNames[kCompressionCount] = {"DIVX MPEG4", "MS MPEG4",  "MPEG2", "MPEG1", "H.263",
                                                              "MJPG",       "FCC MPEG4", "H.264", "H.265"};

// In the order of the bits of profileMask.
struct Profile {
    const char* name;
    int level; // which only a camera is told
};

constexpr Profile kProfiles[] = {
    {QT_TRANSLATE_NOOP("CEncodeMediaConfig", "baseline"), 51},
    {QT_TRANSLATE_NOOP("CEncodeMediaConfig", "main profile"), 41},
    {QT_TRANSLATE_NOOP("CEncodeMediaConfig", "high profile"), 40},
};
constexpr int kAllProfiles = 7;

// The page's own doing, which no handler is to take for the operator's.
void select(QComboBox* list, int value)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(list->findData(value));
}

template <std::size_t Count, class NameOf>
void listOffered(QComboBox* list, const std::int32_t (&offered)[Count], NameOf nameOf, int current)
{
    const QSignalBlocker blocker(list);
    list->clear();
    for (int index = 0; index < static_cast<int>(Count); ++index) {
        if (offered[index])
            list->addItem(CEncodeMediaConfig::tr(nameOf(index)), index);
    }
    select(list, current);
}

void listResolutions(QComboBox* list, const std::int32_t (&offered)[kResolutionCount], int current)
{
    listOffered(
        list, offered, [](int index) { return kResolutionSizes[index].name; }, current);
}

void listFps(QComboBox* list, int highest, int current)
{
    const QSignalBlocker blocker(list);
    form::setNumbers(list, 1, std::min(highest, kHighestListedFps));
    select(list, std::min(current, highest));
}

QComboBox* listOf(const QString& name, const QStringList& texts, int firstValue)
{
    QComboBox* list = form::comboBox(name);
    for (const QString& text : texts)
        list->addItem(text, firstValue + list->count());
    return list;
}

} // namespace

struct Ui_CEncodeMediaConfig {
    Q_DECLARE_TR_FUNCTIONS(CEncodeMediaConfig)

public:
    // One column of the form. The data of each list's items are the record's values.
    struct Stream {
        QString suffix;
        QComboBox* compression = form::comboBox("comboBoxCompression" + suffix);
        QComboBox* resolution = form::comboBox("comboBoxResolution" + suffix);
        QComboBox* quality = listOf("comboBoxQuality" + suffix, CEncodeMediaConfig::qualityNames(), 1);
        QComboBox* fps = form::comboBox("comboBoxFPS" + suffix);
        QComboBox* control = listOf("comboBoxStreamCtrl" + suffix, {tr("CBR"), tr("VBR")}, BITRATE_CBR);
        QComboBox* bitRate = form::comboBox("comboBoxBitRate" + suffix);
        QComboBox* gop = form::numberBox("comboBoxIFrameInter" + suffix, 1, kLongestGop);
        QCheckBox* video = form::checkBox("checkBoxVideo" + suffix);
        QCheckBox* audio = form::checkBox("checkBoxAudio" + suffix);

        QLayout* switches() const { return form::row({video, QString("/"), audio, form::stretch}); }
    };

    Stream main{"Main"};
    Stream extra{"Extra"};
    QComboBox* profile = form::comboBox("comboBoxStaticEncodeMain");
    QCheckBox* smartH264 = form::checkBox("checkBoxSmartH264Enable");

    const Stream& of(EncodeStream stream) const { return stream == ENCODE_EXTRA ? extra : main; }

    QLayout* layout() const
    {
        main.video->setEnabled(false);
        extra.compression->hide();
        return form::grid({
            {{}, form::grow(form::heading(tr("Main Stream"))), form::grow(form::heading(tr("Extra Stream")))},
            {tr("Compression"), main.compression, extra.compression},
            {tr("Resolution"), main.resolution, extra.resolution},
            {tr("Quality"), main.quality, extra.quality},
            {tr("FPS"), main.fps, extra.fps},
            {tr("Stream Control"), main.control, extra.control},
            {tr("BitRate(Kb/s)"), main.bitRate, extra.bitRate},
            {tr("I Frame Interval"), main.gop, extra.gop},
            {tr("Video/Audio"), main.switches(), extra.switches()},
            {form::label(tr("Static Encode Config"), "labelStaticEncode"), profile},
            {form::label(tr("H264+ Enable"), "labelSmartH264Enable"), smartH264},
        });
    }
};

CEncodeMediaConfig::CEncodeMediaConfig(QWidget* parent)
    : ConfigPage("CEncodeMediaConfig", parent)
    , m_ui(std::make_unique<Ui_CEncodeMediaConfig>())
{
    setForm(m_ui->layout());
    for (const EncodeStream stream : kStreams)
        setUpStream(stream);
    setUpSmartH264();

    const auto& extra = m_ui->extra;
    enableWhen({extra.resolution, extra.quality, extra.fps, extra.control, extra.bitRate, extra.gop, extra.audio},
               [&extra] { return extra.video->isChecked(); });
    connect(extra.video, &QCheckBox::toggled, this, &CEncodeMediaConfig::onExtraVideoCheckStateChanged);
    onChosen(m_ui->main.compression, [this, &extra](int compression) {
        if (const int same = extra.compression->findData(compression); same >= 0)
            extra.compression->setCurrentIndex(same);
    });
}

CEncodeMediaConfig::~CEncodeMediaConfig() = default;

QStringList CEncodeMediaConfig::qualityNames()
{
    return {tr("Worst"), tr("Worse"), tr("General"), tr("Good"), tr("Better"), tr("Best")};
}

void CEncodeMediaConfig::setUpStream(EncodeStream stream)
{
    const auto& ui = m_ui->of(stream);
    bind(ui.gop, [this, stream] { return &video(stream).GOP; });
    bind(ui.video, [this, stream] { return &format(stream).VideoEnable; });
    bind(ui.audio, [this, stream] { return &format(stream).AudioEnable; });
    enableWhen({ui.bitRate}, [&ui] { return ui.control->currentIndex() == BITRATE_CBR; });
    enableWhen({ui.quality}, [&ui] { return ui.control->currentIndex() == BITRATE_VBR; });

    onChosen(ui.compression, [this, stream](int compression) { changeCompression(stream, compression); });
    onChosen(ui.fps, [this, stream](int fps) { changeFps(stream, fps); });
    onChosen(ui.resolution, [this, stream](int resolution) {
        video(stream).Resolution = resolution;
        m_recomputePending = true;
        requestBitRates(stream);
    });
    onChosen(ui.quality, [this, stream](int quality) {
        video(stream).Quality = quality;
        requestBitRates(stream);
    });
    onChosen(ui.control, [this, stream](int control) {
        video(stream).BitRateControl = control;
        bindings().updateEnabled();
        requestBitRates(stream);
    });
}

void CEncodeMediaConfig::setUpSmartH264()
{
    const auto flag = [this] {
        auto& flags = record().smartH264;
        return record().supportSmartH264 && records::isIndexOf(channel(), flags) ? &flags[channel()] : nullptr;
    };
    bind(m_ui->smartH264, flag)
        .offeredIf([flag] { return flag() != nullptr; })
        .disables({m_ui->main.gop, m_ui->extra.gop, m_ui->main.control, m_ui->extra.control, m_ui->extra.bitRate});
    connect(m_ui->smartH264, &QCheckBox::toggled, this, &CEncodeMediaConfig::onChangedSmartH264Enable);
}

void CEncodeMediaConfig::onChangedSmartH264Enable(bool on)
{
    if (!on || isFilling())
        return;
    for (const EncodeStream stream : kStreams) {
        select(m_ui->of(stream).gop, kSmartH264Gop);
        m_ui->of(stream).control->setCurrentIndex(BITRATE_VBR);
    }
}

void CEncodeMediaConfig::onExtraVideoCheckStateChanged(bool on)
{
    if (!on && !isFilling())
        m_ui->extra.audio->setChecked(false);
}

void CEncodeMediaConfig::onChosen(QComboBox* list, std::function<void(int)> handler)
{
    connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, list, handler = std::move(handler)](int position) {
                if (position >= 0 && isLoaded())
                    handler(list->itemData(position).toInt());
            });
}

void CEncodeMediaConfig::connectTo(ConfigLink& link)
{
    link.whenBitRates(this, [this](const ConfigLink::BitRates& answer) { onBitRates(answer); });
}

int CEncodeMediaConfig::channel() const
{
    return std::max(selection().channel, 0);
}

SDK_MEDIA_FORMAT& CEncodeMediaConfig::format(EncodeStream stream)
{
    const records::EncodeSlot slot = records::encodeSlot(record(), channel());
    return records::formatOf(slot ? slot.settings() : m_nowhere, stream);
}

// Showing and saving

void CEncodeMediaConfig::fill()
{
    m_isChanged = {};
    m_recomputePending = false;
    for (const EncodeStream stream : kStreams)
        fillStream(stream);
    fillProfiles();
}

void CEncodeMediaConfig::fillStream(EncodeStream stream)
{
    Record& info = record();
    const auto& ui = m_ui->of(stream);
    const SDK_VIDEO_FORMAT& stored = video(stream);
    const bool isMain = stream == ENCODE_MAIN;

    info.streamIsH265[stream] = stored.Compression == COMPRESSION_H265;
    listOffered(
        ui.compression, isMain ? info.mainCompressionEnable : info.extraCompressionEnable,
        [](int index) { return kCompressionNames[index]; }, stored.Compression);
    listResolutions(ui.resolution, isMain ? info.mainResolutionEnable : info.extraResolutionEnable, stored.Resolution);
    listFps(ui.fps, isMain ? info.mainMaxFps : info.extraMaxFps, stored.FPS);
    select(ui.quality, stored.Quality);
    select(ui.control, stored.BitRateControl);
    addBitRateComb(stream, {}, stored.BitRate);
}

void CEncodeMediaConfig::fillProfiles()
{
    const Record& info = record();
    const bool isCamera = selection().isCamera();
    int offered = info.profileMask > 0 && info.profileMask <= kAllProfiles ? info.profileMask : 0;
    if (isCamera)
        offered = info.supportStaticEncoderParam ? kAllProfiles : 0;
    if (!records::isIndexOf(channel(), info.staticEncoderParam))
        offered = 0;

    QComboBox* list = m_ui->profile;
    list->clear();
    for (std::size_t bit = 0; bit < std::size(kProfiles); ++bit) {
        if (offered >> bit & 1)
            list->addItem(tr(kProfiles[bit].name), isCamera ? kProfiles[bit].level : 0);
    }
    if (list->count() > 1)
        list->setCurrentIndex(isCamera ? std::max(info.staticEncoderParam[channel()].profile, 0) - 1
                                       : info.profileSelect.position);
    m_storedProfile = list->currentIndex();
    form::setRowVisible(list, offered != 0);
}

bool CEncodeMediaConfig::hasOwnEdits() const
{
    return std::any_of(std::begin(kStreams), std::end(kStreams), [this](EncodeStream stream) {
        const QVariant shown = m_ui->of(stream).bitRate->currentData();
        return shown.isValid() && shown.toInt() != const_cast<CEncodeMediaConfig*>(this)->video(stream).BitRate;
    });
}

bool CEncodeMediaConfig::store()
{
    for (const EncodeStream stream : kStreams) {
        if (const QVariant rate = m_ui->of(stream).bitRate->currentData(); rate.isValid())
            video(stream).BitRate = rate.toInt();
    }

    const int profile = m_ui->profile->currentIndex();
    if (profile >= 0 && profile != std::exchange(m_storedProfile, profile)) {
        STATIC_ENCODER_PARAM& param = record().staticEncoderParam[channel()];
        param.profile = profile + 1;
        param.level = m_ui->profile->currentData().toInt();
        record().profileSelect.position = profile;
    }
    return true;
}

// Bit rates and the encoder's budget

void CEncodeMediaConfig::changeCompression(EncodeStream stream, int compression)
{
    video(stream).Compression = compression;
    record().streamIsH265[stream] = compression == COMPRESSION_H265;
    requestBitRates(stream);
}

// The rates are scaled from the one that the list shows, which the operator may have chosen.
void CEncodeMediaConfig::changeFps(EncodeStream stream, int fps)
{
    if (const QVariant shown = m_ui->of(stream).bitRate->currentData(); shown.isValid())
        video(stream).BitRate = shown.toInt();
    const SDK_VIDEO_FORMAT previous = video(stream);
    video(stream).FPS = fps;
    m_isChanged[stream] = true;
    if (link())
        link()->requestBitRates(buffer(), channel(), stream, &previous);
}

void CEncodeMediaConfig::requestBitRates(EncodeStream stream)
{
    m_isChanged[stream] = true;
    if (link())
        link()->requestBitRates(buffer(), channel(), stream, nullptr);
}

void CEncodeMediaConfig::onBitRates(const ConfigLink::BitRates& answer)
{
    if (!isLoaded())
        return;
    const EncodeStream kind = answer.stream == ENCODE_EXTRA ? ENCODE_EXTRA : ENCODE_MAIN;
    addBitRateComb(kind, answer.rates, answer.qualified ? video(kind).BitRate : answer.current);
    if (!answer.qualified && std::exchange(m_recomputePending, false))
        GetSelectResolutionInfo();
}

void CEncodeMediaConfig::addBitRateComb(EncodeStream stream, QVector<int> rates, int current)
{
    rates = rates.mid(0, kQualityCount);
    rates.erase(std::find_if(rates.begin(), rates.end(), [](int rate) { return rate < 1; }), rates.end());

    // Until the stream is changed its list shows the device's rate, be that one of the usual ones or not.
    const bool showsStored = !m_isChanged[stream];
    if (showsStored)
        current = video(stream).BitRate;
    auto chosen = std::find_if(rates.begin(), rates.end(), [current](int rate) { return rate >= current; });
    if (showsStored && current > 0 && (chosen == rates.end() || *chosen != current))
        chosen = rates.insert(chosen, current);

    QComboBox* list = m_ui->of(stream).bitRate;
    list->clear();
    for (const int rate : qAsConst(rates))
        list->addItem(QString::number(rate), rate);
    const int position = std::min(static_cast<int>(chosen - rates.begin()), rates.size() - 1);
    list->setCurrentIndex(showsStored && current <= 0 ? -1 : position);
}

// After a change of resolution: fits the frame rates, and the extra stream's resolution, to the power that is left.
void CEncodeMediaConfig::GetSelectResolutionInfo()
{
    const records::EncodeSlot slot = records::encodeSlot(record(), channel());
    if (!slot)
        return;
    const StreamLimits limits(record(), slot);
    SDK_VIDEO_FORMAT& extra = video(ENCODE_EXTRA);
    extra.Resolution = limits.clampedExtraResolution();

    const int highestMainFps = limits.ofMain().fps;
    listFps(m_ui->main.fps, highestMainFps, video(ENCODE_MAIN).FPS);
    if (highestMainFps > 0 && highestMainFps < video(ENCODE_MAIN).FPS)
        changeFps(ENCODE_MAIN, highestMainFps);
    if (!records::isIndexOf(extra.Resolution, kResolutionSizes))
        return;

    auto& offered = record().extraResolutionEnable;
    const std::uint32_t mask = limits.extraResolutions();
    for (int index = 0; index < kResolutionCount; ++index)
        offered[index] = (mask & resolutionMask(index)) != 0;
    const auto* first = std::find(std::begin(offered), std::end(offered), 1);
    if (!offered[extra.Resolution] && first != std::end(offered))
        extra.Resolution = static_cast<int>(first - offered);
    listResolutions(m_ui->extra.resolution, offered, extra.Resolution);

    const int highestExtraFps = limits.ofExtra().fps;
    if (highestExtraFps > 0)
        extra.FPS = std::min(extra.FPS, highestExtraFps);
    listFps(m_ui->extra.fps, highestExtraFps, extra.FPS);
    if (mask != 0)
        requestBitRates(ENCODE_EXTRA);
}
