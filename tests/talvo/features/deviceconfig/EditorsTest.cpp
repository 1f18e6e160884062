// The kit's shared editors, each on a small record of its own.
#include "AddressBindings.h"
#include "CMyIpAddrEdit.h"
#include "ConfigPage.h"
#include "ConfigPageTest.h"
#include "DateTimeBindings.h"
#include "EntryChooser.h"
#include "Form.h"
#include "Interaction.h"
#include "RegionGrid.h"
#include "TextBindings.h"
#include "WeekScheduleGrid.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// A window that holds the controls, so that focus can be seen.
struct Host : QWidget {
    template <class Widget>
    Widget* add(Widget* widget)
    {
        layout.addWidget(widget);
        return widget;
    }
    QWidget* focused() const { return focusWidget(); }

    QVBoxLayout layout{this};
};

// Typing, as a keyboard would: a character the validator refuses is not taken.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setCursorPosition(edit->text().size());
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(edit, &press);
    }
}

// One octet field emptied.
void emptyOneField(CMyIpAddrEdit* edit, const QString& address)
{
    edit->setText(address);
    edit->findChildren<QLineEdit*>().at(2)->clear();
}

TEST(ByteLimitTest, RefusesWhatGoesOverTheFieldOrIsForbidden)
{
    struct Case {
        int fieldSize;
        QString forbidden;
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {5, {}, "abcdef", "abcd"},
        {5, {}, "aé€x", "aéx"}, // the 3 bytes of € would make 6, the x makes 4
        {7, {}, "é€é", "é€"},   // never a half character
        {9, "&.", "a&b.c d", "abc d"},
    };
    for (const Case& test : cases) {
        QLineEdit edit;
        editors::limitBytes(&edit, test.fieldSize, test.forbidden);
        typeInto(&edit, test.typed);
        EXPECT_EQ(edit.text(), test.kept) << test.typed.toStdString();
    }

    QLineEdit digits;
    digits.setValidator(new QIntValidator(0, 999, &digits));
    editors::limitBytes(&digits, 3);
    typeInto(&digits, "1a2345");
    EXPECT_EQ(digits.text(), "12") << "the edit's own validator still counts";
}

TEST(ByteLimitTest, ALongerStoredTextGoesBackUnlessEdited)
{
    struct {
        char name[8];
        char memo[8];
    } record{};
    std::memcpy(record.name, "longname", 8); // no closing zero
    const auto loaded = record;

    Bindings bindings;
    QLineEdit name, memo;
    editors::bindText(bindings, &name, record.name);
    editors::bindText(bindings, &memo, record.memo, "&");
    bindings.show();
    EXPECT_EQ(name.text(), "longname");
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(bytesOf(record), bytesOf(loaded));

    typeInto(&memo, "a&béc");
    ASSERT_TRUE(bindings.store());
    EXPECT_STREQ(record.memo, "abéc");
}

TEST(ByteLimitTest, APlainTextBindingKeepsTheEditsValidator)
{
    char field[4]{};
    Bindings bindings;
    QLineEdit edit;
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression("[a-z]*"), &edit));
    bindings.bind(&edit, field);
    bindings.show();
    typeInto(&edit, "aBbcd");
    EXPECT_EQ(edit.text(), "abc");
}

struct Clock {
    DEVICE_TIME time;
    tagHalden_DSTPoint point;
};

TEST(DateTimeBindingsTest, WritesOnlyTheShownPartsThatWereChanged)
{
    Clock record{{2026, 12, 28, 7, 13, 45, 59, 9}, {2027, 3, 5, 0, 2, 30}};
    Bindings bindings;
    QDateEdit date;
    QTimeEdit time;
    time.setDisplayFormat("HH:mm:ss");
    QTimeEdit dstTime;
    dstTime.setDisplayFormat("HH:mm");
    editors::bindDateTime(bindings, &date, editors::clockFields(record.time));
    editors::bindDateTime(bindings, &time, editors::clockFields(record.time));
    editors::DateTimeFields dst;
    dst.hour = [&] { return &record.point.Hour; };
    dst.minute = [&] { return &record.point.Minute; };
    editors::bindDateTime(bindings, &dstTime, dst);
    bindings.show();
    EXPECT_EQ(date.date(), QDate(2026, 12, 28));
    EXPECT_EQ(time.time(), QTime(13, 45, 59));
    EXPECT_EQ(dstTime.time(), QTime(2, 30));

    const Clock loaded = record;
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(bytesOf(record), bytesOf(loaded)) << "untouched edits write nothing";

    time.setTime(QTime(8, 1, 2));
    dstTime.setTime(QTime(3, 15));
    ASSERT_TRUE(bindings.store());
    Clock expected = loaded;
    expected.time.hour = 8;
    expected.time.minute = 1;
    expected.time.second = 2;
    expected.point.Hour = 3;
    expected.point.Minute = 15;
    EXPECT_EQ(bytesOf(record), bytesOf(expected)) << "the date, and the fields beside the clock, stay";
}

TEST(DateTimeBindingsTest, AClockThatIsNoDateGoesBackAsItCame)
{
    Clock record{{0, 13, 40, 1, 25, 61, 61, 2}, {}};
    const Clock loaded = record;
    Bindings bindings;
    QDateTimeEdit edit;
    editors::bindDateTime(bindings, &edit, editors::clockFields(record.time));
    bindings.show();
    EXPECT_EQ(edit.dateTime(), edit.minimumDateTime());
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(bytesOf(record), bytesOf(loaded));
}

struct Network {
    NetworkIPv4 address;
    NetworkIPv4 netmask;
    NetworkIPv4 gateway;
    NetworkIPv4 dns;
    char ipv6[64];
    char ipv6Gateway[64];
    std::int32_t prefix;
    char mac[20];
};

class AddressBindingsTest : public ::testing::Test {
protected:
    AddressBindingsTest()
    {
        std::memcpy(&record.address, "\xc0\xa8\x01\x0a", 4); // 192.168.1.10
        std::memcpy(&record.netmask, "\xff\xff\xff\x00", 4);
        std::memcpy(&record.gateway, "\xc0\xa8\x01\x01", 4);
        std::memcpy(&record.dns, "\x08\x08\x08\x08", 4);
        std::strcpy(record.ipv6, "2001:db8::10");
        std::strcpy(record.ipv6Gateway, "2001:db8::1");
        record.prefix = 64;
        std::strcpy(record.mac, "00:11:22:aa:bb:cc");

        for (CMyIpAddrEdit*& edit : {std::ref(address), std::ref(netmask), std::ref(gateway), std::ref(dns)})
            edit = host.add(new CMyIpAddrEdit);
        for (QLineEdit*& edit : {std::ref(ipv6), std::ref(ipv6Gateway), std::ref(prefix), std::ref(mac)})
            edit = host.add(new QLineEdit);

        editors::bindIPv4(bindings, address, record.address, "IP address error");
        editors::bindNetmask(bindings, netmask, record.netmask, "Submask address error");
        editors::inSubnet(editors::bindIPv4(bindings, gateway, record.gateway, "Gateway address error"), address,
                          netmask, gateway, "Gateway not in the subnet");
        editors::bindIPv4(bindings, dns, record.dns, "DNS address error", editors::EmptyAddress::StoredAsZero);
        editors::bindIPv6(bindings, ipv6, record.ipv6, "IPv6 invalid");
        editors::bindIPv6(bindings, ipv6Gateway, record.ipv6Gateway, "Gateway invalid");
        editors::prefixFits(bindings.bind(prefix, record.prefix), prefix, ipv6, ipv6Gateway, "Set prefix error");
        editors::bindMac(bindings, mac, record.mac, "MAC address error");
        host.show();
        bindings.show();
        loaded = record;
    }

    Network record{};
    Network loaded{};
    Host host;
    Bindings bindings;
    CMyIpAddrEdit *address, *netmask, *gateway, *dns;
    QLineEdit *ipv6, *ipv6Gateway, *prefix, *mac;
};

TEST_F(AddressBindingsTest, ShowsAndSavesBackWhatCame)
{
    EXPECT_EQ(address->text(), "192.168.1.10");
    EXPECT_EQ(netmask->text(), "255.255.255.0");
    EXPECT_EQ(ipv6->text(), "2001:db8::10");
    EXPECT_TRUE(bindings.store());
    EXPECT_EQ(bytesOf(record), bytesOf(loaded));
}

TEST_F(AddressBindingsTest, RefusesWhatIsNoWholeAddressAndNamesTheField)
{
    struct Case {
        std::function<void()> edit;
        QString notice;
        QWidget* focused;
    };
    const std::vector<Case> cases{
        {[&] { emptyOneField(address, "192.168.1.10"); }, "IP address error", address},
        {[&] { address->setText({}); }, "IP address error", address},
        {[&] { netmask->setText("255.0.255.0"); }, "Submask address error", netmask},
        {[&] { gateway->setText("192.168.2.1"); }, "Gateway not in the subnet", gateway},
        {[&] { emptyOneField(dns, "8.8.8.8"); }, "DNS address error", dns},
        {[&] { ipv6->setText("2001:db8::g"); }, "IPv6 invalid", ipv6},
        {[&] { ipv6Gateway->setText({}); }, "Gateway invalid", ipv6Gateway},
        {[&] { ipv6Gateway->setText("2001:db8:0:1::1"); }, "Set prefix error", prefix}, // shares 63 bits
        {[&] { mac->setText("00:11:22:aa:bb"); }, "MAC address error", mac},
    };
    for (const Case& test : cases) {
        bindings.show();
        test.edit();
        Toasts toasts;
        EXPECT_FALSE(bindings.store());
        EXPECT_EQ(toasts.take(), QStringList{test.notice});
        EXPECT_EQ(host.focused(), test.focused->focusProxy() ? test.focused->focusProxy() : test.focused)
            << test.notice.toStdString();
        EXPECT_EQ(bytesOf(record), bytesOf(loaded)) << test.notice.toStdString();
    }
}

TEST_F(AddressBindingsTest, ReadsOctetsAsDecimalAndAnEmptyOneAsAllowed)
{
    address->setText("192.168.010.011");
    gateway->setText("192.168.010.001");
    dns->setText({});
    prefix->setText("63");
    ipv6Gateway->setText("2001:db8:0:1::1");
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&record.address), 4), QByteArray("\xc0\xa8\x0a\x0b", 4));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&record.gateway), 4), QByteArray("\xc0\xa8\x0a\x01", 4));
    EXPECT_EQ(record.dns, 0U);
    EXPECT_EQ(record.prefix, 63);
}

struct Centers {
    struct Entry {
        std::int32_t enable;
        char server[16];
        std::int32_t port;
    } entries[5];
};

class EntryChooserTest : public ::testing::Test {
protected:
    void make(EntryChooser::Policy policy)
    {
        for (int entry = 0; entry < 5; ++entry) {
            record.entries[entry].port = 100 + entry;
            std::snprintf(record.entries[entry].server, sizeof record.entries[entry].server, "host%d", entry);
        }
        chooser = host.add(new EntryChooser("comboBoxProtoType", bindings, policy));
        const auto entries = [this]() -> auto&
        {
            return record.entries;
        };
        chooser->setEntryArray(entries);
        server = host.add(new QLineEdit);
        port = host.add(new QLineEdit);
        enable = host.add(new QCheckBox);
        bindings.bind(server, chooser->field(entries, &Centers::Entry::server));
        bindings.bind(port, chooser->field(entries, &Centers::Entry::port)).atMost(60000, "Server Port too big");
        bindings.bind(enable, chooser->field(entries, &Centers::Entry::enable));
        // Entries 0 and 2 are not offered.
        chooser->setEntries({"one", "three", "four"}, {1, 3, 4});
        host.show();
    }

    Centers record{};
    Host host;
    Bindings bindings;
    EntryChooser* chooser = nullptr;
    QLineEdit* server = nullptr;
    QLineEdit* port = nullptr;
    QCheckBox* enable = nullptr;
};

TEST_F(EntryChooserTest, KeepsEachEntrysEditsInTheEntryThatWasShown)
{
    make(EntryChooser::KeepEdits);
    const Centers loaded = record;
    EXPECT_EQ(chooser->entry(), 1);
    EXPECT_EQ(server->text(), "host1");

    server->setText("first");
    chooser->setCurrentIndex(1);
    EXPECT_EQ(chooser->entry(), 3);
    EXPECT_EQ(server->text(), "host3");
    port->setText("9000");
    chooser->setCurrentIndex(2);
    chooser->setCurrentIndex(0);
    EXPECT_EQ(server->text(), "first");
    ASSERT_TRUE(bindings.store());

    Centers expected = loaded;
    std::strcpy(expected.entries[1].server, "first");
    expected.entries[3].port = 9000;
    EXPECT_EQ(bytesOf(record), bytesOf(expected));

    port->setText("65000");
    Toasts toasts;
    chooser->setCurrentIndex(2);
    EXPECT_EQ(toasts.take(), QStringList{"Server Port too big"});
    EXPECT_EQ(chooser->currentIndex(), 0) << "a refused entry stays shown";
    EXPECT_EQ(chooser->entry(), 1);
    EXPECT_EQ(port->text(), "65000");
}

TEST_F(EntryChooserTest, WithoutAnEntryItsControlsTouchNothing)
{
    make(EntryChooser::KeepEdits);
    const Centers loaded = record;
    for (const auto& [names, entries] : {std::pair(QStringList{}, QList<int>{}), {QStringList{"far"}, QList<int>{9}}}) {
        chooser->setEntries(names, entries);
        server->setText("edited");
        port->setText("7");
        EXPECT_TRUE(bindings.store());
        EXPECT_EQ(bytesOf(record), bytesOf(loaded));
    }
}

TEST_F(EntryChooserTest, AsksWhatToDoWithEditsOnlyWhenThereAreSome)
{
    make(EntryChooser::AskAboutEdits);
    const Centers loaded = record;
    {
        Answering none("Yes");
        chooser->setCurrentIndex(1);
        EXPECT_EQ(none.dialogCount(), 0);
    }
    for (const auto& [answer, item, kept] : {std::tuple("Cancel", 1, true), {"No", 2, false}}) {
        server->setText("edited");
        Answering reply(answer);
        chooser->setCurrentIndex(2);
        EXPECT_EQ(reply.dialogCount(), 1);
        EXPECT_EQ(chooser->currentIndex(), item) << answer;
        EXPECT_EQ(record.entries[3].server == QString("edited"), kept) << answer;
    }
    EXPECT_EQ(bytesOf(record), bytesOf(loaded));

    enable->setChecked(true);
    Answering yes("Yes");
    chooser->setCurrentIndex(0);
    EXPECT_EQ(yes.dialogCount(), 1);
    EXPECT_EQ(record.entries[4].enable, 1);
}

// An entry sent twice, whose first save the device took and whose second it refused, still holds an edit: the device
// has the first, and No puts that back.
TEST_F(EntryChooserTest, AnEntryTakenAsItsFirstSaveStillHoldsTheEditOfItsSecond)
{
    make(EntryChooser::SaveBeforeSwitch);
    chooser->setSave([] { return true; });
    Centers::Entry first = record.entries[1];
    std::strcpy(first.server, "first");
    for (const char* text : {"first", "second"}) {
        chooser->setCurrentIndex(0);
        server->setText(text);
        Answering yes("Yes");
        chooser->setCurrentIndex(1);
        EXPECT_EQ(yes.dialogCount(), 1) << text;
    }
    chooser->setTaken(1, QByteArray(reinterpret_cast<const char*>(&first), sizeof first)); // while another is shown

    chooser->setCurrentIndex(0);
    EXPECT_EQ(server->text(), "second");
    Answering no("No");
    chooser->setCurrentIndex(1);
    EXPECT_EQ(no.dialogCount(), 1);
    EXPECT_STREQ(record.entries[1].server, "first");
}

// The chooser on a page, over the alarm centres of a simulated camera.
class AlarmCenterPage : public ConfigPage<DCC_NET_ALARM_CENTER> {
public:
    AlarmCenterPage()
        : ConfigPage("AlarmCenterPage", nullptr)
        , m_chooser(new EntryChooser("comboBoxProtoType", bindings(), EntryChooser::KeepEdits))
    {
        QLineEdit* server = form::lineEdit("lineEditServerName");
        QLineEdit* port = form::lineEdit("lineEditFtpHostPort");
        setForm(form::column({m_chooser, server, port}));
        const auto entries = [this]() -> auto&
        {
            return record().entries;
        };
        m_chooser->setEntryArray(entries);
        editors::bindText(bindings(), server, m_chooser->field(entries, &tagHalden_NetAlarmCenterEntry::serverAddress));
        bind(port, m_chooser->field(entries, &tagHalden_NetAlarmCenterEntry::serverPort)).port();
    }

private:
    void prepare() override
    {
        QStringList names;
        QList<int> offered;
        for (int entry = 0; entry < 5; ++entry) {
            if (const QString name = FixedText::read(record().entries[entry].protocolName); name != "NONE") {
                names.append(name);
                offered.append(entry);
            }
        }
        m_chooser->setEntries(names, offered);
    }

    EntryChooser* m_chooser;
};

class EntryChooserPageTest : public ConfigPageTest {
protected:
    ConfigPageRegistry pages() const override
    {
        ConfigPageRegistry pages;
        pages.add<AlarmCenterPage>(ConfigMenu::System);
        return pages;
    }

    auto stored() const { return read<tagHalden_NetAlarmCenterConfig>(camera, 0, DCC_NET_ALARM_CENTER); }
};

TEST_F(EntryChooserPageTest, AnApplySendsEveryEntrysEditsAndNothingElse)
{
    change<tagHalden_NetAlarmCenterConfig>(camera, 0, DCC_NET_ALARM_CENTER, [](auto& centers) {
        FixedText::write(centers.entries[0].protocolName, "NONE");
        FixedText::write(centers.entries[1].protocolName, "GENERAL");
        FixedText::write(centers.entries[3].protocolName, "SIA");
        centers.entries[3].serverPort = 7000;
        std::memset(centers.entries[3].reserved1, 'r', sizeof centers.entries[3].reserved1);
    });
    auto expected = stored();
    select(camera, 0);
    open("System Config");
    EXPECT_EQ(items("comboBoxProtoType"), (QStringList{"GENERAL", "SIA"}));
    EXPECT_TRUE(apply().endsWith("Success"));
    EXPECT_EQ(bytesOf(*stored()), bytesOf(*expected));

    type("lineEditServerName", "10.1.1.1");
    choose("comboBoxProtoType", "SIA");
    EXPECT_EQ(edit("lineEditFtpHostPort")->text(), "7000");
    type("lineEditFtpHostPort", "7001");
    choose("comboBoxProtoType", "GENERAL");
    EXPECT_EQ(edit("lineEditServerName")->text(), "10.1.1.1");
    apply();
    FixedText::write(expected->entries[1].serverAddress, "10.1.1.1");
    expected->entries[3].serverPort = 7001;
    EXPECT_EQ(bytesOf(*stored()), bytesOf(*expected));
}

struct RecordPlan {
    tagHalden_WorkSheet sheet;
    WeekScheduleGrid::KindMasks masks;
};

class WeekScheduleGridTest : public ::testing::Test {
protected:
    WeekScheduleGridTest()
    {
        for (int day = 0; day < kScheduleDays; ++day) {
            for (int section = 0; section < kScheduleSections; ++section) {
                record.sheet.sections[day][section] = {section % 2, day, section, 7, 24, 0, 9};
                record.masks[day][section] = 8 | (section == 0 ? KIND_GENERAL : 0);
            }
        }
        loaded = record;
    }

    // A fresh form each time.
    WeekScheduleGrid* make(const QList<WeekScheduleGrid::Kind>& kinds, bool masks)
    {
        auto* grid = host.add(new WeekScheduleGrid("SchedulePlan", kinds));
        bindings = std::make_unique<Bindings>();
        if (masks)
            grid->bind(*bindings, record.sheet, record.masks, "begin time bigger than the end time");
        else
            grid->bind(*bindings, record.sheet, "begin time bigger than the end time");
        host.show();
        bindings->show();
        return grid;
    }

    static QTime time(const tagHalden_TimeSection& section, bool end)
    {
        return end ? QTime(section.endHour, section.endMinute) : QTime(section.startHour, section.startMinute);
    }

    RecordPlan record{};
    RecordPlan loaded{};
    Host host;
    std::unique_ptr<Bindings> bindings;
    const QList<WeekScheduleGrid::Kind> kinds{{"General", KIND_GENERAL, "checkBoxGeneral"},
                                              {"Detect", KIND_DETECT, "checkBoxDetect"},
                                              {"Alarm", KIND_ALARM, "checkBoxAlarm"}};
};

TEST_F(WeekScheduleGridTest, ShowingDaysWritesNothing)
{
    for (bool withKinds : {false, true}) {
        WeekScheduleGrid* grid = make(withKinds ? kinds : QList<WeekScheduleGrid::Kind>{}, withKinds);
        EXPECT_EQ(grid->shownDay(), QDate::currentDate().dayOfWeek() % 7);
        EXPECT_EQ(grid->endEdit(0)->time(), QTime(23, 59)) << "24:00 shows as the last minute";
        for (int day : {3, 0, WeekScheduleGrid::kAllDays, 6, 2})
            grid->weekSelector()->setCurrentIndex(day);
        EXPECT_EQ(grid->beginEdit(1)->time(), QTime(2, 1));
        EXPECT_EQ(grid->box(0)->isChecked(), withKinds);
        ASSERT_TRUE(bindings->store());
        EXPECT_EQ(bytesOf(record), bytesOf(loaded));
        delete grid;
    }
}

TEST_F(WeekScheduleGridTest, WritesTheEditsOfEachDayIntoThatDay)
{
    WeekScheduleGrid* grid = make({}, false);
    grid->weekSelector()->setCurrentIndex(1);
    grid->beginEdit(0)->setTime(QTime(6, 30));
    grid->box(0)->setChecked(true);
    grid->weekSelector()->setCurrentIndex(5);
    grid->endEdit(2)->setTime(QTime(18, 45));
    grid->weekSelector()->setCurrentIndex(4);
    ASSERT_TRUE(bindings->store());

    RecordPlan expected = loaded;
    expected.sheet.sections[1][0].startHour = 6;
    expected.sheet.sections[1][0].startMinute = 30;
    expected.sheet.sections[1][0].enable = 1;
    expected.sheet.sections[5][2].endHour = 18;
    expected.sheet.sections[5][2].endMinute = 45;
    EXPECT_EQ(bytesOf(record), bytesOf(expected)) << "the other ends stay at 24:00, every second as it came";
}

TEST_F(WeekScheduleGridTest, AllDaysCopiesTheShownSectionsOnly)
{
    WeekScheduleGrid* grid = make(kinds, true);
    grid->weekSelector()->setCurrentIndex(WeekScheduleGrid::kAllDays);
    EXPECT_EQ(grid->beginEdit(3)->time(), QTime(0, 3)) << "Sunday's";
    grid->box(1, 2)->setChecked(true); // Alarm
    ASSERT_TRUE(bindings->store());

    for (int day = 0; day < kScheduleDays; ++day) {
        for (int section = 0; section < kScheduleSections; ++section) {
            const auto& stored = record.sheet.sections[day][section];
            const bool shown = section < WeekScheduleGrid::kShownSections;
            const auto& expected = loaded.sheet.sections[shown ? 0 : day][section];
            EXPECT_EQ(time(stored, false), time(expected, false)) << day << section;
            EXPECT_EQ(stored.endHour, 24);
            EXPECT_EQ(stored.enable, loaded.sheet.sections[day][section].enable) << "kinds decide, not `enable`";
            EXPECT_EQ(stored.startSecond, 7);
            EXPECT_EQ(record.masks[day][section], loaded.masks[day][section] | (section == 1 ? KIND_ALARM : 0));
        }
    }
}

TEST_F(WeekScheduleGridTest, ADayWhoseRowsEndBeforeTheyBeginCannotBeLeft)
{
    WeekScheduleGrid* grid = make(kinds, true);
    grid->weekSelector()->setCurrentIndex(2);
    grid->setEmptySectionAllowed(false);
    grid->beginEdit(1)->setTime(QTime(10, 0));
    grid->endEdit(1)->setTime(QTime(10, 0));
    EXPECT_TRUE(grid->rowsValid()) << "no kind is ticked in the section";
    grid->box(1, 1)->setChecked(true);

    Toasts toasts;
    grid->weekSelector()->setCurrentIndex(4);
    EXPECT_EQ(toasts.take(), QStringList{"begin time bigger than the end time"});
    EXPECT_EQ(grid->weekSelector()->currentIndex(), 2);
    EXPECT_EQ(host.focused(), grid->beginEdit(1));
    EXPECT_FALSE(bindings->store());
    EXPECT_EQ(bytesOf(record), bytesOf(loaded));

    grid->setEmptySectionAllowed(true);
    grid->weekSelector()->setCurrentIndex(4);
    EXPECT_EQ(grid->shownDay(), 4);
}

TEST_F(WeekScheduleGridTest, LoadsAWeekOfAlikeDaysAsAllDaysWhenAsked)
{
    auto* grid = host.add(new WeekScheduleGrid("SchedulePlan", kinds));
    grid->setAllDaysWhenAlike(true);
    bindings = std::make_unique<Bindings>();
    grid->bind(*bindings, record.sheet, record.masks, "begin time bigger than the end time");
    bindings->show();
    EXPECT_NE(grid->shownDay(), WeekScheduleGrid::kAllDays);
    for (int day = 1; day < kScheduleDays; ++day) {
        std::memcpy(record.sheet.sections[day], record.sheet.sections[0], sizeof record.sheet.sections[0]);
        std::memcpy(record.masks[day], record.masks[0], sizeof record.masks[0]);
    }
    bindings->show();
    EXPECT_EQ(grid->shownDay(), WeekScheduleGrid::kAllDays);
    EXPECT_EQ(grid->weekSelector()->currentText(), "All days");
}

TEST(RegionGridTest, PaintsCellsByDragAndKeepsWhatLiesOutside)
{
    std::uint32_t region[32]{};
    region[0] = 3;
    region[5] = 0xff000000; // beyond the grid's columns
    region[20] = 1;         // beyond its rows
    const auto loaded = bytesOf(region);

    Host host;
    Bindings bindings;
    auto* grid = host.add(new RegionGrid("MotionRegion"));
    grid->bind(bindings, region);
    grid->setGrid(18, 22);
    grid->setFixedSize(220, 180); // cells of 10 x 10
    host.show();
    bindings.show();
    EXPECT_TRUE(grid->cell(0, 0) && grid->cell(0, 1) && !grid->cell(0, 2));
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(bytesOf(region), loaded);

    QTest::mousePress(grid, Qt::LeftButton, {}, {25, 25}); // (2, 2) was clear: the drag sets
    QMouseEvent move(QEvent::MouseMove, QPointF(45, 35), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(grid, &move);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, {45, 35});
    QTest::mousePress(grid, Qt::LeftButton, {}, {5, 5}); // (0, 0) was set: a click clears
    QTest::mouseRelease(grid, Qt::LeftButton, {}, {5, 5});
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(region[0], 2U);
    EXPECT_EQ(region[2], 0b11100U);
    EXPECT_EQ(region[3], 0b11100U);
    EXPECT_EQ(region[5], 0xff000000U);
    EXPECT_EQ(region[20], 1U);

    grid->fill(true);
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(region[17], (1U << 22) - 1);
    EXPECT_EQ(region[5], 0xff000000U | ((1U << 22) - 1));
}

TEST(RegionGridTest, ADragByDirectionSetsOnlyDownAndToTheRight)
{
    const auto drag = [](RegionGrid* grid, QPoint from, QPoint to) {
        QTest::mousePress(grid, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(grid, &move);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
    };
    std::uint32_t region[32]{};
    Host host;
    Bindings bindings;
    auto* grid = host.add(new RegionGrid("MotionRegion"));
    grid->bind(bindings, region);
    grid->setGrid(18, 22);
    grid->setFixedSize(220, 180);
    grid->setDrag(RegionGrid::Drag::ByDirection);
    host.show();
    bindings.show();

    drag(grid, {25, 25}, {65, 55}); // (2, 2) to (5, 6)
    ASSERT_TRUE(bindings.store());
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(region[row], 0b1111100U) << row;
    drag(grid, {45, 25}, {65, 25}); // along row 2 from column 4: clears
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(region[2], 0b0001100U);
    drag(grid, {65, 55}, {25, 25}); // up and to the left, from a set cell: clears
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(region[3] | region[4] | region[5], 0U);
    drag(grid, {25, 45}, {34, 54}); // into (5, 3), but no more than a cell away: only the press counts
    ASSERT_TRUE(bindings.store());
    EXPECT_EQ(region[4], 0b100U);
    EXPECT_EQ(region[5], 0U);
}

TEST(RegionGridTest, AGridOutsideItsBoundsTakesNoEdit)
{
    for (const auto& [rows, columns] : {std::pair(0, 10), {33, 10}, {10, 33}, {10, -1}}) {
        std::uint32_t region[32]{7};
        Bindings bindings;
        RegionGrid grid("MotionRegion");
        grid.bind(bindings, region);
        grid.setGrid(rows, columns);
        bindings.show();
        EXPECT_FALSE(grid.hasGrid());
        grid.fill(true);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, {5, 5});
        ASSERT_TRUE(bindings.store());
        EXPECT_EQ(region[0], 7U);
    }
}

} // namespace
