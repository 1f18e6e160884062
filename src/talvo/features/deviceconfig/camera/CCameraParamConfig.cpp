#include "CCameraParamConfig.h"

#include "Form.h"

#include <QRegularExpressionValidator>
#include <QSlider>

namespace {

constexpr int kAutomaticExposure = 0;
constexpr int kShortestExposure = 100; // microseconds
constexpr int kLongestExposure = 80000;
constexpr int kHighestLevel = 100;

enum FisheyeMounting { Ceiling = 0, Wall = 2 };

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

int microsecondsIn(const QLineEdit* edit)
{
    return qRound(edit->text().toDouble() * 1000);
}

} // namespace

struct Ui_CCameraParamConfig {
    Q_DECLARE_TR_FUNCTIONS(CCameraParamConfig)

public:
    QComboBox* comboBoxExposureMode = form::comboBox("comboBoxExposureMode");
    QLabel* labelTime = form::label(tr("Time"));
    QLineEdit* lineEditTimeLower = form::lineEdit("lineEditExposureModeTimeLower");
    QLineEdit* lineEditTimeUpper = form::lineEdit("lineEditExposureModeTimeUpper");
    QWidget* timeRange = form::box(form::row({lineEditTimeLower, QString("--"), lineEditTimeUpper, tr("ms")}));
    QComboBox* comboBoxDayNightMode =
        form::comboBox("comboBoxDayNightMode", {tr("DNAutoOper"), tr("Multicolor"), tr("BlackWhite")});
    QComboBox* comboBoxSceneMode = form::comboBox("comboBoxSceneMode", {tr("Auto"), tr("Indoor"), tr("Outdoor")});
    QLabel* labelVideoProfile = form::label(tr("Video Profile"));
    QComboBox* comboBoxVideoProfile =
        form::comboBox("comboBoxVideoProfile", {tr("Style1"), tr("Style2"), tr("Style3")});
    QComboBox* comboBoxSlowShutter =
        form::comboBox("comboBoxSlowShutter", {tr("None"), tr("Low"), tr("Middle"), tr("Strong")});
    QComboBox* comboBoxDayNTLevel = form::numberBox("comboBoxDayNTLevel", 0, 5);
    QComboBox* comboBoxNightNTLevel = form::numberBox("comboBoxNightNTLevel", 0, 5);
    QComboBox* comboBoxAGC = form::switchBox("comboBoxAGC");
    QLineEdit* lineEditAGCUpper = form::lineEdit("lineEditAGCUpper");
    QComboBox* comboBoxWideDynamic = form::switchBox("comboBoxWideDynamic");
    QLineEdit* lineEditWideDynamicUpper = form::lineEdit("lineEditWideDynamicUpper");
    QLineEdit* lineEditAEReference = form::lineEdit("lineEditAEReference");
    QSlider* sliderDNCThreshold = form::slider("horizontalSliderDNCThreshold", 10, 50, 20);
    QSlider* sliderAESensitivity = form::slider("horizontalSliderAESensitivity", 1, 10, 5);
    QComboBox* comboBoxIRCUT = form::comboBox("comboBoxIRCUT", {tr("SyncSwitch"), tr("AutoSwitch")});
    QComboBox* comboBoxClearFog = form::switchBox("comboBoxClearFog");
    QLineEdit* lineEditClearFogLevel = form::lineEdit("lineEditClearFogLevel");
    QComboBox* comboBoxFisheyeSecene = form::comboBox("comboBoxFisheyeSecene");
    QComboBox* comboBoxFisheyeApp = form::comboBox("comboBoxFisheyeApp", {tr("Ceil"), tr("Tabl"), tr("Wall")});
    QComboBox* comboBoxBlacklight = form::switchBox("comboBoxBlacklight");
    QComboBox* comboBoxMirror = form::switchBox("comboBoxMirror");
    QComboBox* comboBoxAntiFlashing = form::switchBox("comboBoxAntiFlashing");
    QComboBox* comboBoxAutoIris = form::switchBox("comboBoxAutoIris");
    QComboBox* comboBoxFlip = form::switchBox("comboBoxFlip");
    QComboBox* comboBoxIRSwap = form::switchBox("comboBoxIRSwap");

    QLayout* layout() const
    {
        const form::Item gap = form::space(16);
        const auto withValue = [](QSlider* slider) { return form::row({slider, form::valueLabel(slider)}); };
        QGridLayout* grid = form::grid({
            {tr("Exposure Mode"), form::grow(comboBoxExposureMode), gap, labelTime, form::grow(timeRange)},
            {tr("Day/Night Mode"), comboBoxDayNightMode, gap, tr("Scene Mode"), comboBoxSceneMode},
            {tr("Slow shutter"), comboBoxSlowShutter, gap, tr("IR_CUT"), comboBoxIRCUT},
            {labelVideoProfile, comboBoxVideoProfile},
            {tr("Day NT Level"), comboBoxDayNTLevel, gap, tr("Night NT Level"), comboBoxNightNTLevel},
            {tr("AGC"), comboBoxAGC, gap, tr("Upper"), lineEditAGCUpper},
            {tr("Wide Dynamic"), comboBoxWideDynamic, gap, tr("Upper"), lineEditWideDynamicUpper},
            {tr("AE Reference"), lineEditAEReference, gap, form::span(form::hint(tr("(Default 50)")), 2)},
            {tr("DNC Threshold"), withValue(sliderDNCThreshold), gap, tr("AE Sensitivity"),
             withValue(sliderAESensitivity)},
            {form::label(tr("Clear Fog"), "labelClearFog"), comboBoxClearFog, gap,
             form::label(tr("Level"), "labelClearFogLevel"), lineEditClearFogLevel},
            {form::label(tr("Fisheye Secene"), "labelFisheyeSecene"), comboBoxFisheyeSecene, gap,
             form::label(tr("Fisheye App"), "labelFisheyeApp"), comboBoxFisheyeApp},
            {tr("Backlight"), comboBoxBlacklight, gap, tr("Auto Iris"), comboBoxAutoIris},
            {tr("Mirror"), comboBoxMirror, gap, tr("Flip"), comboBoxFlip},
            {tr("Anti flashing"), comboBoxAntiFlashing, gap, tr("IR Swap"), comboBoxIRSwap},
        });
        comboBoxFisheyeApp->setEnabled(false);
        return grid;
    }
};

CCameraParamConfig::CCameraParamConfig(QWidget* parent)
    : ConfigPage("CCameraParamConfig", parent)
    , m_ui(std::make_unique<Ui_CCameraParamConfig>())
{
    setForm(m_ui->layout());

    // A camera has one channel.
    CAMERA_PARAM& param = record().cameraParam[0];
    CAMERA_BROAD_TRENDS& trends = record().broadTrends[0];
    CAMERA_CLEAR_FOG& fog = record().clearFog[0];

    bindExposure();
    bind(m_ui->comboBoxDayNightMode, param.dayNightMode);
    bind(m_ui->comboBoxSceneMode, param.sceneMode);
    bind(m_ui->comboBoxVideoProfile, trends.videoProfile).offeredIf([] { return false; });
    bind(m_ui->comboBoxSlowShutter, param.slowShutter).countingFrom(0, 2);
    bind(m_ui->comboBoxDayNTLevel, param.dayNtLevel);
    bind(m_ui->comboBoxNightNTLevel, param.nightNtLevel);
    bind(m_ui->comboBoxAGC, param.agcEnable).enables({m_ui->lineEditAGCUpper});
    bind(m_ui->lineEditAGCUpper, param.agcUpper).range(0, kHighestLevel);
    bind(m_ui->comboBoxWideDynamic, trends.wideDynamicEnable).enables({m_ui->lineEditWideDynamicUpper});
    bind(m_ui->lineEditWideDynamicUpper, trends.wideDynamicUpper).range(0, kHighestLevel);
    bind(m_ui->lineEditAEReference, param.aeReference).range(0, kHighestLevel);
    bind(m_ui->sliderDNCThreshold, param.dncThreshold);
    bind(m_ui->sliderAESensitivity, param.aeSensitivity);
    bind(m_ui->comboBoxIRCUT, param.irCut);
    bind(m_ui->comboBoxClearFog, fog.enable)
        .asFlag()
        .enables({m_ui->lineEditClearFogLevel})
        .offeredIf(isSet(record().clearFogSupported));
    bind(m_ui->lineEditClearFogLevel, fog.level).range(0, kHighestLevel);
    bind(m_ui->comboBoxFisheyeSecene, record().fisheye.scene).offeredIf(isSet(record().fisheyeSupported));
    bind(m_ui->comboBoxFisheyeApp, record().fisheye.app);
    bind(m_ui->comboBoxBlacklight, param.backLight);
    bind(m_ui->comboBoxMirror, param.mirror);
    bind(m_ui->comboBoxAntiFlashing, param.antiFlashing);
    bind(m_ui->comboBoxAutoIris, param.autoIris);
    bind(m_ui->comboBoxFlip, param.flip);
    bind(m_ui->comboBoxIRSwap, param.irSwap);
}

CCameraParamConfig::~CCameraParamConfig() = default;

void CCameraParamConfig::bindExposure()
{
    CAMERA_PARAM& param = record().cameraParam[0];
    bind(m_ui->comboBoxExposureMode, param.exposureLevel);
    bindExposureTime(m_ui->lineEditTimeLower, param.exposureTimeLower, "0");
    bindExposureTime(m_ui->lineEditTimeUpper, param.exposureTimeUpper, "80.0");

    const auto showTimeRange = [this](int mode) {
        m_ui->labelTime->setVisible(mode == kAutomaticExposure);
        m_ui->timeRange->setVisible(mode == kAutomaticExposure);
    };
    connect(m_ui->comboBoxExposureMode, qOverload<int>(&QComboBox::currentIndexChanged), this, showTimeRange);
}

void CCameraParamConfig::bindExposureTime(QLineEdit* edit, std::int32_t& field, const QString& unsetText)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("100|([0-9]{0,2}[.][0-9]{1,3})"), edit));
    connect(edit, &QLineEdit::textChanged, this, &CCameraParamConfig::onLeExposureModeTimeChanged);

    const auto show = [this, edit, unsetText](const QVariant& microseconds) {
        const CAMERA_PARAM& param = record().cameraParam[0];
        const bool isUnset = param.exposureTimeLower == 0 && param.exposureTimeUpper == 0;
        edit->setText(isUnset ? unsetText : QString::number(microseconds.toInt() / 1000.0, 'f', 3));
    };
    bindings()
        .add(edit, {[edit] { return microsecondsIn(edit); }, show}, Bindings::numberField([&field] { return &field; }))
        .savedIf([this] { return m_ui->comboBoxExposureMode->currentIndex() == kAutomaticExposure; })
        .require(
            [edit] { return microsecondsIn(edit) >= kShortestExposure && microsecondsIn(edit) <= kLongestExposure; },
            tr("The exposure time must be more than 0.1 ms and less than 80 ms"));
}

void CCameraParamConfig::onLeExposureModeTimeChanged()
{
    if (!isFilling() && microsecondsIn(m_ui->lineEditTimeLower) > microsecondsIn(m_ui->lineEditTimeUpper))
        m_ui->lineEditTimeUpper->setText(m_ui->lineEditTimeLower->text());
}

// A camera without a range is shown the longest time, which then has to be saved along with the shortest.
bool CCameraParamConfig::store()
{
    CAMERA_PARAM& param = record().cameraParam[0];
    if (param.exposureLevel == kAutomaticExposure)
        param.exposureTimeUpper = microsecondsIn(m_ui->lineEditTimeUpper);
    return true;
}

void CCameraParamConfig::prepare()
{
    listExposureModes();
    listFisheyeScenes();
}

// A level is a position among the times, counted from the longest.
void CCameraParamConfig::listExposureModes()
{
    const CAMERA_ABILITY& ability = record().cameraAbility;
    std::vector<std::uint32_t> times(ability.exposureSpeeds,
                                     ability.exposureSpeeds
                                         + records::usedCount(ability.exposureSpeedCount, ability.exposureSpeeds));
    std::sort(times.rbegin(), times.rend());

    QComboBox* list = m_ui->comboBoxExposureMode;
    list->clear();
    list->addItem(tr("Auto"));
    for (const std::uint32_t microseconds : times) {
        if (microseconds > 0)
            list->addItem(tr("HandOper") + "1/" + QString::number(1000000 / microseconds));
    }
}

void CCameraParamConfig::listFisheyeScenes()
{
    m_ui->comboBoxFisheyeSecene->clear();
    for (const FisheyeScene& scene : kFisheyeScenes) {
        if (scene.mounting == record().fisheye.app)
            m_ui->comboBoxFisheyeSecene->addItem(tr(scene.name), scene.code);
    }
}
