/*
 * Builds the image settings page of a camera, with its fields bound to the first element of the
 * record's arrays. Two lists depend on what the camera reports, so prepare() refills the exposure
 * modes and the fisheye scenes for each record. The exposure time range is handled apart from the
 * plain fields: it is typed in milliseconds, kept in microseconds and shown only in the automatic
 * mode. Its two edits are kept in order while the operator types, and store() writes the upper one
 * once more.
 */
#include "CCameraParamConfig.h"

#include "Form.h"

#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// The position of "Auto", which listExposureModes() adds first, and equally the exposureLevel that
// stands for it in the record.
constexpr int kAutomaticExposure = 0;
constexpr int kShortestExposure = 100; // microseconds
constexpr int kLongestExposure = 80000;
constexpr int kHighestLevel = 100;

// Compared with the record's fisheye.app, whose choices on the page are Ceil, Tabl and Wall in
// that order, hence the gap at 1.
enum FisheyeMounting { Ceiling = 0, Wall = 2 };

// The name is what the operator reads, the code is what the list item carries. Names repeat
// between mountings: "ORIG" is 0 on the ceiling and 3 on the wall.
struct FisheyeScene {
    FisheyeMounting mounting;
    const char* name;
    int code;
};

constexpr FisheyeScene kFisheyeScenes[] = {
    {Ceiling, QT_TRANSLATE_NOOP("CCameraParamConfig", "ORIG"), 0},
    {Ceiling, QT_TRANSLATE_NOOP("CCameraParamConfig", "R"), 1},
    {Ceiling, QT_TRANSLATE_NOOP("CCameraParamConfig", "P360_SEPE"), 6},
    {Ceiling, QT_TRANSLATE_NOOP("CCameraParamConfig", "RRRR_R"), 10},
    {Wall, QT_TRANSLATE_NOOP("CCameraParamConfig", "ORIG"), 3},
};

// Never narrower than the longest time it takes, so that the page scrolls rather than cutting the figures.
class ExposureTimeEdit : public QLineEdit {
public:
    // Works out the room for "00.000" with cursor and margins, lets the style add its frame, and
    // takes the larger of that and the width QLineEdit asks for itself.
    QSize minimumSizeHint() const override
    {
        constexpr int kCursorMargin = 2; // what QLineEdit keeps free on each side of its text
        const QMargins text = textMargins();
        const QMargins contents = contentsMargins();
        const QSize room(fontMetrics().horizontalAdvance("00.000") + 2 * kCursorMargin + text.left() + text.right()
                             + contents.left() + contents.right(),
                         QLineEdit::minimumSizeHint().height());
        QStyleOptionFrame option;
        initStyleOption(&option);
        QSize least = QLineEdit::minimumSizeHint();
        least.setWidth(
            std::max(least.width(), style()->sizeFromContents(QStyle::CT_LineEdit, &option, room, this).width()));
        return least;
    }
};

// Rounds, since a decimal fraction times 1000 can land just below the whole number and would lose
// a microsecond if cut off. "12.5" gives 12500; text that is no number gives 0, which the range
// check then refuses.
int microsecondsIn(const QLineEdit* edit)
{
    return qRound(edit->text().toDouble() * 1000);
}

} // namespace

CCameraParamConfig::CCameraParamConfig(QWidget* parent)
    : ConfigPage("CCameraParamConfig", parent)
{
    // A camera has one channel.
    CAMERA_PARAM& param = record().cameraParam[0];
    CAMERA_BROAD_TRENDS& trends = record().broadTrends[0];
    CAMERA_CLEAR_FOG& fog = record().clearFog[0];
    auto& form = fields();

    auto& exposure = form.choice(tr("Exposure Mode"), param.exposureLevel, "comboBoxExposureMode");
    m_exposureMode = exposure;
    m_exposureMode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_timeLower = form::make<ExposureTimeEdit>("lineEditExposureModeTimeLower");
    m_timeUpper = form::make<ExposureTimeEdit>("lineEditExposureModeTimeUpper");
    // The last argument is the text for a camera that reports no range: the pair then reads "0"
    // and "80.0".
    bindExposureTime(m_timeLower, param.exposureTimeLower, "0");
    bindExposureTime(m_timeUpper, param.exposureTimeUpper, "80.0");
    auto& dayNight = form.choice(tr("Day/Night Mode"), param.dayNightMode, "comboBoxDayNightMode",
                                 {tr("DNAutoOper"), tr("Multicolor"), tr("BlackWhite")});
    auto& scene =
        form.choice(tr("Scene Mode"), param.sceneMode, "comboBoxSceneMode", {tr("Auto"), tr("Indoor"), tr("Outdoor")});
    auto& profile = form.choice(tr("Video Profile"), trends.videoProfile, "comboBoxVideoProfile",
                                {tr("Style1"), tr("Style2"), tr("Style3")})
                        .offeredIf([] { return false; });
    auto& slowShutter = form.choice(tr("Slow shutter"), param.slowShutter, "comboBoxSlowShutter",
                                    {tr("None"), tr("Low"), tr("Middle"), tr("Strong")})
                            .countingFrom(0, 2);
    auto& dayLevel = form.choice(tr("Day NT Level"), param.dayNtLevel, "comboBoxDayNTLevel");
    auto& nightLevel = form.choice(tr("Night NT Level"), param.nightNtLevel, "comboBoxNightNTLevel");
    form::setNumbers(dayLevel, 0, 5);
    form::setNumbers(nightLevel, 0, 5);
    auto& agc = form.onOff(tr("AGC"), param.agcEnable, "comboBoxAGC");
    auto& agcUpper = form.number(tr("Upper"), param.agcUpper, "lineEditAGCUpper").range(0, kHighestLevel);
    auto& wide = form.onOff(tr("Wide Dynamic"), trends.wideDynamicEnable, "comboBoxWideDynamic");
    auto& wideUpper =
        form.number(tr("Upper"), trends.wideDynamicUpper, "lineEditWideDynamicUpper").range(0, kHighestLevel);
    auto& aeReference =
        form.number(tr("AE Reference"), param.aeReference, "lineEditAEReference").range(0, kHighestLevel);
    auto& dnc = form.slider(tr("DNC Threshold"), param.dncThreshold, "horizontalSliderDNCThreshold", 10, 50);
    auto& aeSensitivity =
        form.slider(tr("AE Sensitivity"), param.aeSensitivity, "horizontalSliderAESensitivity", 1, 10);
    auto& irCut = form.choice(tr("IR_CUT"), param.irCut, "comboBoxIRCUT", {tr("SyncSwitch"), tr("AutoSwitch")});
    auto& clearFog = form.onOff(tr("Clear Fog"), fog.enable, "comboBoxClearFog").labelNamed("labelClearFog").asFlag();
    auto& fogLevel = form.number(tr("Level"), fog.level, "lineEditClearFogLevel")
                         .range(0, kHighestLevel)
                         .labelNamed("labelClearFogLevel");
    auto& fisheyeScene = form.choice(tr("Fisheye Secene"), record().fisheye.scene, "comboBoxFisheyeSecene")
                             .labelNamed("labelFisheyeSecene")
                             .offeredIf(isSet(record().fisheyeSupported));
    // Kept because its items are not fixed here; listFisheyeScenes() picks them by mounting.
    m_fisheyeScenes = fisheyeScene;
    auto& fisheyeApp =
        form.choice(tr("Fisheye App"), record().fisheye.app, "comboBoxFisheyeApp", {tr("Ceil"), tr("Tabl"), tr("Wall")})
            .labelNamed("labelFisheyeApp");
    auto& backLight = form.onOff(tr("Backlight"), param.backLight, "comboBoxBlacklight");
    auto& mirror = form.onOff(tr("Mirror"), param.mirror, "comboBoxMirror");
    auto& antiFlashing = form.onOff(tr("Anti flashing"), param.antiFlashing, "comboBoxAntiFlashing");
    auto& autoIris = form.onOff(tr("Auto Iris"), param.autoIris, "comboBoxAutoIris");
    auto& flip = form.onOff(tr("Flip"), param.flip, "comboBoxFlip");
    auto& irSwap = form.onOff(tr("IR Swap"), param.irSwap, "comboBoxIRSwap");
    agc.enables({agcUpper});
    wide.enables({wideUpper});
    clearFog.enables({fogLevel}).offeredIf(isSet(record().clearFogSupported));
    dnc.control()->setValue(20);
    aeSensitivity.control()->setValue(5);
    // Shown for information only: the mounting comes from the record and decides which scenes are
    // listed.
    fisheyeApp.control()->setEnabled(false);

    QLabel* timeLabel = form::label(tr("Time"));
    QWidget* timeRange = form::box(form::row({m_timeLower, QString("--"), m_timeUpper, tr("ms")}));
    const form::Item gap = form::space(16);
    const auto withValue = [](QSlider* slider) { return form::row({slider, form::valueLabel(slider)}); };
    setForm(form::grid({
        {exposure.label(), form::grow(exposure), gap, timeLabel, form::grow(timeRange)},
        {dayNight.label(), dayNight, gap, scene.label(), scene},
        {slowShutter.label(), slowShutter, gap, irCut.label(), irCut},
        {profile.label(), profile},
        {dayLevel.label(), dayLevel, gap, nightLevel.label(), nightLevel},
        {agc.label(), agc, gap, agcUpper.label(), agcUpper},
        {wide.label(), wide, gap, wideUpper.label(), wideUpper},
        {aeReference.label(), aeReference, gap, form::span(form::hint(tr("(Default 50)")), 2)},
        {dnc.label(), withValue(dnc), gap, aeSensitivity.label(), withValue(aeSensitivity)},
        {clearFog.label(), clearFog, gap, fogLevel.label(), fogLevel},
        {fisheyeScene.label(), fisheyeScene, gap, fisheyeApp.label(), fisheyeApp},
        {backLight.label(), backLight, gap, autoIris.label(), autoIris},
        {mirror.label(), mirror, gap, flip.label(), flip},
        {antiFlashing.label(), antiFlashing, gap, irSwap.label(), irSwap},
    }));
    // Follows the refilling of the list too: clearing it gives index -1, which hides the range,
    // and adding "Auto" makes the index 0, which shows it again.
    connect(m_exposureMode, qOverload<int>(&QComboBox::currentIndexChanged), this, [timeLabel, timeRange](int mode) {
        timeLabel->setVisible(mode == kAutomaticExposure);
        timeRange->setVisible(mode == kAutomaticExposure);
    });
}

// Joins one edit to one of the two time fields: typing rules, conversion both ways, and when and
// within what limits the value is saved.
void CCameraParamConfig::bindExposureTime(QLineEdit* edit, std::int32_t& field, const QString& unsetText)
{
    // Shapes the typing only: at most two digits, a point and one to three digits, such as "8.25"
    // or ".5", or the bare 100. The limits are checked by the requirement below. Text set by the
    // code, such as "0", does not pass through the validator.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("100|([0-9]{0,2}[.][0-9]{1,3})"), edit));
    connect(edit, &QLineEdit::textChanged, this, &CCameraParamConfig::onLeExposureModeTimeChanged);

    const auto show = [this, edit, unsetText](const QVariant& microseconds) {
        const CAMERA_PARAM& param = record().cameraParam[0];
        // Both fields have to be 0 for the range to count as unset. With 0 and 40000 the edits
        // read "0.000" and "40.000"; with 0 and 0 they show their unset texts.
        const bool isUnset = param.exposureTimeLower == 0 && param.exposureTimeUpper == 0;
        edit->setText(isUnset ? unsetText : QString::number(microseconds.toInt() / 1000.0, 'f', 3));
    };
    // The time is saved only while the box stands on "Auto", as the other modes name a fixed time
    // and hide these edits. The limits are tested on the converted value, so "0.1" is 100
    // microseconds and just passes.
    bindings()
        .add(edit, {[edit] { return microsecondsIn(edit); }, show}, Bindings::numberField([&field] { return &field; }))
        .savedIf([this] { return m_exposureMode->currentIndex() == kAutomaticExposure; })
        .require(
            [edit] { return microsecondsIn(edit) >= kShortestExposure && microsecondsIn(edit) <= kLongestExposure; },
            tr("The exposure time must be more than 0.1 ms and less than 80 ms"));
}

void CCameraParamConfig::onLeExposureModeTimeChanged()
{
    // While the page is being filled one edit may already have its new time and the other still
    // the old one, so the comparison has to wait. Otherwise the upper edit gives way: with 40.000
    // in it, a lower time of 50.0 makes it 50.0 as well. Setting it calls this slot again, which
    // then finds the two equal and stops.
    if (!isFilling() && microsecondsIn(m_timeLower) > microsecondsIn(m_timeUpper))
        m_timeUpper->setText(m_timeLower->text());
}

// A camera without a range is shown the longest time, which then has to be saved along with the shortest.
bool CCameraParamConfig::store()
{
    CAMERA_PARAM& param = record().cameraParam[0];
    if (param.exposureLevel == kAutomaticExposure)
        param.exposureTimeUpper = microsecondsIn(m_timeUpper);
    return true;
}

// Both lists are rebuilt from the record here, since a bound value can only select an item that
// exists.
void CCameraParamConfig::prepare()
{
    listExposureModes();
    listFisheyeScenes();
}

// A level is a position among the times, counted from the longest.
void CCameraParamConfig::listExposureModes()
{
    // The times are copied before sorting, so the order in the record stays as it came. Sorting
    // through the reverse iterators puts the longest first: 10000, 40000 and 20000 become "Auto",
    // 1/25, 1/50 and 1/100, and level 2 means 1/50.
    const CAMERA_ABILITY& ability = record().cameraAbility;
    std::vector<std::uint32_t> times(ability.exposureSpeeds,
                                     ability.exposureSpeeds
                                         + records::usedCount(ability.exposureSpeedCount, ability.exposureSpeeds));
    std::sort(times.rbegin(), times.rend());

    QComboBox* list = m_exposureMode;
    list->clear();
    list->addItem(tr("Auto"));
    for (const std::uint32_t microseconds : times) {
        // An empty entry would divide by zero. Zeros sort to the end, so leaving them out does not
        // shift the level of any other time.
        if (microseconds > 0)
            list->addItem(tr("HandOper") + "1/" + QString::number(1000000 / microseconds));
    }
    // The times come with the record, and a box works the least width for its items out only once.
    list->setMinimumWidth(list->sizeHint().width());
}

// Lists the scenes of the record's mounting, each with its code as item data. A mounting without
// scenes in the table, such as 1, leaves the list empty.
void CCameraParamConfig::listFisheyeScenes()
{
    m_fisheyeScenes->clear();
    for (const FisheyeScene& scene : kFisheyeScenes) {
        if (scene.mounting == record().fisheye.app)
            m_fisheyeScenes->addItem(tr(scene.name), scene.code);
    }
}
