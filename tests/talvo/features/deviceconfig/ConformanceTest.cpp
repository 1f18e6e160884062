// What every row of the page table owes, tried on every device kind of the simulated site that offers it: the page
// opens and reads its record, an untouched Apply sends back exactly what came and is told under the page's name, and
// at 800 x 600, in both skins and in English and Chinese as the program builds and shows them, no control is cut off.
// A new page is covered by its row; nothing here names a page.

#include "ConfigPageTest.h"

#include "Clipping.h"
#include "ConfigSheet.h"
#include "Languages.h"

#include <QRegularExpression>
#include <QTabWidget>

#include <map>

namespace {

// Fields that a page fills in for the occasion before saving, and that the device never sends.
// An alarm's links are marked as saved, and their summaries made anew, on every save.
void clearMadeForTheSave(AlarmLinkage& linkage)
{
    linkage.recordAny = linkage.tourAny = linkage.snapshotAny = linkage.alarmOutAny = 0;
    linkage.saveMark = 0;
}

template <class Record>
Record& as(QByteArray& record)
{
    return *reinterpret_cast<Record*>(record.data());
}

// Clears, in what came and in what was sent alike, what a page writes on every save.
void clearMadeForTheSave(int command, QByteArray& record)
{
    switch (command) {
    case DCC_OUTPUT_MODE:
        records::clear(as<OUTPUT_MODE_CONFIG_INFO>(record).titleDots);
        break;
    case DCC_ENCODE:
        records::clear(as<ENCODE_CONFIG_INFO>(record).streamIsH265);
        break;
    case DCC_MOTION_DETECT:
        clearMadeForTheSave(as<MOTION_ALARM_CONFIG_INFO>(record).motionBlock.linkage);
        break;
    case DCC_BLIND_DETECT:
        clearMadeForTheSave(as<SHELTER_ALARM_CONFIG_INFO>(record).shelterBlock.linkage);
        break;
    case DCC_VIDEO_LOSS:
        clearMadeForTheSave(as<VIDEO_LOSS_ALARM_CONFIG_INFO>(record).videoLossBlock.linkage);
        break;
    case DCC_ALARM_IN: {
        auto& inputs = as<ALARM_IN_CONFIG_INFO>(record);
        for (AlarmInBlock& block : inputs.ipcAlarms)
            clearMadeForTheSave(block.linkage);
        clearMadeForTheSave(inputs.localAlarm.linkage);
        break;
    }
    default:
        break;
    }
}

// Lays the windows out as the event loop would: a page whose least size grew while it was laid out has its scrolling
// area lay it out once more.
void layOut()
{
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The first byte in which two records differ, for the failure message.
int firstDifference(const QByteArray& one, const QByteArray& other)
{
    const int length = std::min(one.size(), other.size());
    for (int index = 0; index < length; ++index) {
        if (one[index] != other[index])
            return index;
    }
    return length;
}

class PageConformance : public PageRowTest {
protected:
    // Opens the row's page for the present selection; false when the selection is not offered it.
    bool openRowAlone()
    {
        const int dialogs = m_dialogs.dialogCount();
        const int questions = m_dialogs.questions().size();
        const bool opened = openRow();
        EXPECT_EQ(m_dialogs.dialogCount(), dialogs) << "a dialog opened with the page: " << questionsSince(questions);
        return opened;
    }

    void expectUntouchedApplySendsWhatCame(const std::map<int, QByteArray>& came)
    {
        CConfigPageBase& shown = page();
        ASSERT_TRUE(came.count(shown.commandId())) << "nothing came for the page's command " << shown.commandId();
        std::map<int, QByteArray> sent;
        const QObject receiver;
        QObject::connect(&shown, &CConfigPageBase::saveConfig, &receiver,
                         [&](int command, char* data, int length) { sent[command] = QByteArray(data, length); });
        takeNotices();
        const int asked = m_dialogs.questions().size();
        clickButton(*frame, "Apply");
        QStringList notices;
        ASSERT_TRUE(waitUntil([&] { return !(notices += takeNotices()).isEmpty() || questionsSince(asked) != ""; }))
            << "Apply told nothing; it sent " << (sent.empty() ? "nothing" : "a record");
        const QString notice = notices.join(" | ");
        // A page may ask first, as one whose Apply would copy a channel's settings to all of them; answered "No",
        // it sends nothing and tells nothing, which leaves the device as it was.
        if (!sent.count(shown.commandId()) && notice.isEmpty() && questionsSince(asked) != "")
            return;
        ASSERT_TRUE(sent.count(shown.commandId()))
            << "Apply sent nothing; it told: " << notice.toStdString() << questionsSince(asked);
        QByteArray record = sent.at(shown.commandId());
        clearMadeForTheSave(shown.commandId(), record);
        QByteArray original = came.at(shown.commandId());
        clearMadeForTheSave(shown.commandId(), original);
        EXPECT_TRUE(record == original) << "Apply changed what came, first at byte "
                                        << firstDifference(record, original) << " of " << original.size();

        const ConfigCommandInfo* info = findConfigCommand(shown.commandId());
        ASSERT_TRUE(info && info->saveName && *info->saveName)
            << "the command's row gives no name for its notices (named(...) in records/config/Commands.h)";
        if (questionsSince(asked).empty()) // else the device has offered to restart, which names no page
            EXPECT_EQ(notice, QCoreApplication::translate("ConfigCommands", info->saveName) + QString(" Success"));
        else
            EXPECT_THAT(questionsSince(asked), testing::HasSubstr("Whether to restart immediately?"));
    }

    std::string questionsSince(int count) const { return m_dialogs.questions().mid(count).join(" | ").toStdString(); }

    // Each dialog is noted and closed, so that a page that asks something fails instead of waiting for ever; an offer
    // to restart the device is declined.
    Answering m_dialogs{[](QWidget& dialog) {
        if (findButton(dialog, "No"))
            clickButton(dialog, "No");
    }};

    // Builds the function page anew, as the program builds it at its start in the language and skin in use, and
    // opens the row's page in it for the selection, which is offered it.
    void openRowAfresh(const Selection& selection)
    {
        frame = std::make_unique<CDeviceConfigWidget>(pages());
        frame->resize(800, 600);
        frame->show();
        select(selection.id, selection.channel);
        const QString button = QCoreApplication::translate("CDeviceConfigWidget", buttonOf(row()).text);
        ASSERT_TRUE(waitUntil([&] {
            const QAbstractButton* found = findButton(*frame, button);
            return found && found->isEnabled();
        })) << "the menu offers no "
            << button.toStdString();
        const int dialogs = m_dialogs.dialogCount();
        clickButton(*frame, button);
        ASSERT_FALSE(showsMenu());
        if (row().entry.tab)
            showRowTab();
        ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
        EXPECT_EQ(m_dialogs.dialogCount(), dialogs) << "a dialog opened with the page";
    }

    // In English and in Chinese, whose words are often wider.
    void expectNothingClipped(const Selection& selection)
    {
        inEachLanguageAndSkin([&] {
            openRowAfresh(selection);
            ASSERT_EQ(frame->size(), QSize(800, 600)) << "the window cannot be made as small as 800 x 600";
            layOut();
            const QStringList clipped = clippedControls(*frame);
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
            // Ticked, a box may lengthen a text, as a channel list's item that reads "Channel1 Enable" then.
            for (QCheckBox* box : page().findChildren<QCheckBox*>()) {
                if (box->isVisible() && box->isEnabled() && !box->isChecked())
                    box->click();
            }
            layOut();
            const QStringList clippedWhenTicked = clippedControls(*frame);
            EXPECT_TRUE(clippedWhenTicked.isEmpty()) << "with every box ticked:\n"
                                                     << clippedWhenTicked.join("\n").toStdString();
            const QString cancel = QCoreApplication::translate("ConfigSheet", "Cancel");
            clickButton(*frame, findButton(*frame, cancel) ? cancel : QString("Cancel"));
        });
    }
};

TEST_P(PageConformance, OpensSendsBackWhatCameAndFits)
{
    std::map<int, QByteArray> came;
    QObject::connect(&frame->link(), &ConfigLink::answered, [&](int command, long, int, char* data, int result) {
        if (result > 0 && data)
            came[command] = QByteArray(data, configRecordSize(command));
    });
    std::vector<Selection> offered; // the first selection of each device that offers the page
    for (const Selection& selection : selections()) {
        SCOPED_TRACE(testing::Message() << nameOf(row()).toStdString() << " for " << selection.device);
        select(selection.id, selection.channel);
        came.clear();
        if (!openRowAlone())
            continue;
        if (std::none_of(offered.begin(), offered.end(),
                         [&](const Selection& other) { return other.id == selection.id; }))
            offered.push_back(selection);
        if (page().hasSettings())
            expectUntouchedApplySendsWhatCame(came);
        clickButton(*frame, "Cancel");
        ASSERT_TRUE(showsMenu());
    }
    ASSERT_FALSE(offered.empty()) << "no device of the simulated site is offered " << nameOf(row()).toStdString();

    // Each kind of device shows rows of its own.
    for (const Selection& selection : offered) {
        SCOPED_TRACE(testing::Message() << nameOf(row()).toStdString() << " for " << selection.device);
        expectNothingClipped(selection);
    }
}

INSTANTIATE_TEST_SUITE_P(PageTable, PageConformance, testing::ValuesIn(pageRows(false)), testNameOf);

} // namespace
