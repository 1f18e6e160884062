#include "CSystemConfig.h"

#include "CDSTSettingDlg.h"
#include "DateTimeBindings.h"
#include "DateTimeField.h"
#include "FixedText.h"
#include "Form.h"
#include "UpToValidator.h"

namespace {

constexpr int kLongestStandby = 60;
constexpr int kListWidth = 120;
constexpr int kEditWidth = 120; // a date of ten digits and its arrows

struct Language {
    int id;
    const char* key;
};

// The device names its languages by key and stores the chosen one by id.
constexpr Language kLanguages[] = {
    {0, QT_TRANSLATE_NOOP("CSystemConfig", "English")},     {1, QT_TRANSLATE_NOOP("CSystemConfig", "SimpChinese")},
    {2, QT_TRANSLATE_NOOP("CSystemConfig", "TradChinese")}, {3, QT_TRANSLATE_NOOP("CSystemConfig", "Italian")},
    {4, QT_TRANSLATE_NOOP("CSystemConfig", "Spanish")},     {5, QT_TRANSLATE_NOOP("CSystemConfig", "Japanese")},
    {6, QT_TRANSLATE_NOOP("CSystemConfig", "Russian")},     {7, QT_TRANSLATE_NOOP("CSystemConfig", "French")},
    {8, QT_TRANSLATE_NOOP("CSystemConfig", "German")},      {9, QT_TRANSLATE_NOOP("CSystemConfig", "Portugal")},
    {10, QT_TRANSLATE_NOOP("CSystemConfig", "Turkey")},     {11, QT_TRANSLATE_NOOP("CSystemConfig", "Poland")},
    {12, QT_TRANSLATE_NOOP("CSystemConfig", "Romanian")},   {13, QT_TRANSLATE_NOOP("CSystemConfig", "Hungarian")},
    {14, QT_TRANSLATE_NOOP("CSystemConfig", "Finnish")},    {15, QT_TRANSLATE_NOOP("CSystemConfig", "Estonian")},
    {16, QT_TRANSLATE_NOOP("CSystemConfig", "Korean")},     {17, QT_TRANSLATE_NOOP("CSystemConfig", "Farsi")},
    {18, QT_TRANSLATE_NOOP("CSystemConfig", "Dansk")},      {19, QT_TRANSLATE_NOOP("CSystemConfig", "Thai")},
    {20, QT_TRANSLATE_NOOP("CSystemConfig", "Greek")},      {21, QT_TRANSLATE_NOOP("CSystemConfig", "Vietnamese")},
    {22, QT_TRANSLATE_NOOP("CSystemConfig", "Ukrainian")},  {23, QT_TRANSLATE_NOOP("CSystemConfig", "Brazilian")},
    {24, QT_TRANSLATE_NOOP("CSystemConfig", "Hebrew")},     {25, QT_TRANSLATE_NOOP("CSystemConfig", "Indonesian")},
    {26, QT_TRANSLATE_NOOP("CSystemConfig", "Arabic")},     {27, QT_TRANSLATE_NOOP("CSystemConfig", "Swedish")},
    {28, QT_TRANSLATE_NOOP("CSystemConfig", "Czech")},      {29, QT_TRANSLATE_NOOP("CSystemConfig", "Bulgarian")},
    {30, QT_TRANSLATE_NOOP("CSystemConfig", "Slovakia")},   {31, QT_TRANSLATE_NOOP("CSystemConfig", "Dutch")},
};

// Signed hhmm, east of UTC positive.
constexpr int kZones[] = {-1200, -1100, -1000, -900, -800, -700, -600, -500, -400, -330, -300,
                          -200,  -100,  0,     100,  200,  300,  330,  400,  430,  500,  530,
                          545,   600,   630,   700,  800,  900,  930,  1000, 1100, 1200, 1300};

QString zoneText(int hhmm)
{
    const int magnitude = std::abs(hhmm);
    return QString("[UTC%1%2:%3]")
        .arg(hhmm < 0 ? '-' : '+')
        .arg(magnitude / 100, 2, 10, QChar('0'))
        .arg(magnitude % 100, 2, 10, QChar('0'));
}

// In UTC, so that counting on from it crosses no change of this computer's daylight saving.
QDateTime clockOf(const DEVICE_TIME& clock)
{
    return {QDate(clock.year, clock.month, clock.day), QTime(clock.hour, clock.minute, clock.second), Qt::UTC};
}

QComboBox* narrow(QComboBox* list)
{
    list->setMaximumWidth(kListWidth);
    return list;
}

} // namespace

int CSystemConfig::zoneMinutes(int hhmm)
{
    const int hours = hhmm / 100;
    return -(60 * hours + (hhmm - 100 * hours));
}

int CSystemConfig::zoneHhmm(int minutes)
{
    const int east = -minutes;
    return east / 60 * 100 + east % 60;
}

CSystemConfig::CSystemConfig(QWidget* parent)
    : ConfigPage("CSystemConfig", parent)
{
    GENERAL_BLOCK& general = record().General;
    auto& form = fields();

    auto& zone = form.choice(tr("TimeZone"), record().TimeZone.timeZoneMinutes, "comboBoxTimeZone")
                     .labelNamed("labelTimeZone")
                     .converting(&zoneHhmm, &zoneMinutes)
                     .offeredIf([this] { return record().SupportTimeZone == 1 && record().SupportNTP == 0; });
    for (const int hhmm : kZones)
        zone.control()->addItem(tr(qPrintable(zoneText(hhmm))), hhmm);

    m_date = form::make<DateField>("dateEditDate");
    m_time = form::make<TimeField>("timeEditTime");
    m_date->setMaximumWidth(kEditWidth);
    m_time->setMaximumWidth(kEditWidth);
    m_date->setDisplayFormat("yyyy-MM-dd");
    m_time->setDisplayFormat("HH:mm:ss");
    m_date->setCalendarPopup(true);
    editors::bindDateTime(bindings(), m_date, editors::clockFields(general.clock));
    editors::bindDateTime(bindings(), m_time, editors::clockFields(general.clock));
    m_dstSetting = form::button(tr("Setting"));
    m_dstSetting->setObjectName("toolButtonDSTSetting");
    auto& dst = form.check(tr("DST"), general.dstEnable, "checkBoxDST").enables({m_dstSetting});
    connect(m_dstSetting, &QToolButton::clicked, this, &CSystemConfig::onBtnDstSetting);

    auto& dateFormat = form.choice(tr("Date Format"), general.dateFormat, "comboBoxDateFormat",
                                   {tr("YYMMDD"), tr("MMDDYY"), tr("DDMMYY")});
    auto& separator =
        form.choice(tr("Date Separator"), general.dateSeparator, "comboBoxDateSeparator", {".", "-", "/"});
    auto& timeFormat = form.choice(tr("Time Format"), general.timeFormat, "comboBoxTimeFormat", {tr("24H"), tr("12H")});
    auto& language = form.choice(tr("Language"), general.language, "comboBoxLanguage");
    m_languages = language;
    auto& diskFull = form.choice(tr("Operation When Disk Full"), general.diskFullAction, "comboBoxOprWhenDiskFull",
                                 {tr("StopRecord"), tr("OverWrite")});
    auto& standard = form.choice(tr("Video Standard"), general.videoStandard, "comboBoxVideoStandard");
    m_videoStandards = standard;
    // More than an hour, or a sign, cannot be typed; a longer time that came is shown and goes back as it came.
    auto& standby =
        form.number(tr("Standby Time"), general.standbyMinutes, "lineEditStandbyTime").range(0, kLongestStandby);
    standby.control()->setValidator(new UpToValidator(0, kLongestStandby, standby.control()));
    standby.control()->setMaximumWidth(kEditWidth);
    for (QComboBox* list : {dateFormat.control(), separator.control(), timeFormat.control(), language.control(),
                            diskFull.control(), standard.control()})
        narrow(list);
    // The device names its languages and standards, anew with each record.
    for (QComboBox* list : {language.control(), standard.control()})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    setForm(form::rows({
        {zone.label(), form::span(zone, 3)},
        {tr("System Time"), form::row({m_date, m_time, form::stretch})},
        {{}, form::row({dst, m_dstSetting, form::stretch})},
        {dateFormat.label(), form::row({dateFormat, form::stretch})},
        {separator.label(), form::row({separator, form::stretch})},
        {timeFormat.label(), form::row({timeFormat, form::stretch})},
        {language.label(), form::row({language, form::stretch})},
        {diskFull.label(), form::row({diskFull, form::stretch})},
        {standard.label(), form::row({standard, form::stretch})},
        {standby.label(), form::row({standby, form::label(tr("Minutes")), form::stretch})},
    }));
}

void CSystemConfig::prepare()
{
    m_languages->clear();
    const LanguageList& names = record().Languages;
    for (int i = 0; i < records::usedCount(names.count, names.names); ++i) {
        const QString name = FixedText::read(names.names[i]);
        const auto known = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                        [&name](const Language& language) { return name == language.key; });
        if (known != std::end(kLanguages))
            m_languages->addItem(tr(known->key), known->id);
    }
    m_videoStandards->clear();
    const VideoStandardList& standards = record().VideoStandards;
    for (int i = 0; i < records::usedCount(standards.count, standards.names); ++i)
        m_videoStandards->addItem(tr(qPrintable(FixedText::read(standards.names[i]))));
}

void CSystemConfig::fill()
{
    m_fetchedClock = clockOf(record().General.clock);
    m_shownClock = QDateTime(m_date->date(), m_time->time(), Qt::UTC);
    m_sinceFetch.start();
}

bool CSystemConfig::store()
{
    // Untouched, the clock goes on from where it came, and an invalid one goes back as it came. Once the operator has
    // set it, it goes on from there.
    const QDateTime shown(m_date->date(), m_time->time(), Qt::UTC);
    if (shown != m_shownClock) {
        m_shownClock = shown;
        m_fetchedClock = shown;
        m_sinceFetch.restart();
        return true;
    }
    if (!m_fetchedClock.isValid())
        return true;
    const QDateTime now = m_fetchedClock.addMSecs(m_sinceFetch.elapsed());
    DEVICE_TIME& clock = record().General.clock;
    clock.year = now.date().year();
    clock.month = now.date().month();
    clock.day = now.date().day();
    clock.hour = now.time().hour();
    clock.minute = now.time().minute();
    clock.second = now.time().second();
    return true;
}

void CSystemConfig::onBtnDstSetting()
{
    GENERAL_BLOCK& general = record().General;
    // The year of the clock as it came or was last saved, not as the edit now shows it.
    general.dstStart.Year = general.clock.year;
    general.dstEnd.Year = general.clock.year;
    CDSTSettingDlg dialog(this);
    dialog.initWithDst(&general.dstStart, &general.dstEnd);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.getDst(&general.dstStart, &general.dstEnd);
}
