// A page that turns down what the operator typed sends nothing and focuses the control that its notice names, tried on
// every row of the page table and of the test-only sheet, on each device kind that offers it. Every field that can be
// emptied is emptied in turn, and Apply pressed; the refusals that emptying a field cannot bring about are brought
// about as the table below says.

#include "CDeviceTreeWidget.h"
#include "CMyIpAddrEdit.h"
#include "ConfigPageTest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QTimeEdit>

#include <set>

namespace {

// A refusal that emptying a field cannot bring about.
struct Provocation {
    const char* page;    // the class
    const char* control; // its object name
    QString notice;
    std::function<void(QWidget& page)> provoke;
};

void typeInto(QWidget& page, const char* name, const QString& text)
{
    auto* edit = child<QLineEdit>(page, name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

const std::vector<Provocation>& provocations()
{
    static const std::vector<Provocation> table = {
        {"CNetTCPIPConfig", "lineEditTCPPort", "TCP Port and Http Port Conflict",
         [](QWidget& page) { typeInto(page, "lineEditTCPPort", child<QLineEdit>(page, "lineEditHttpPort")->text()); }},
        {"CNetTCPIPConfig", "lineEditHttpPort", "Port Conflict",
         [](QWidget& page) { typeInto(page, "lineEditHttpPort", "34569"); }},
        {"CNetIpv6Config", "lineEditEffctive", "Set prefix error",
         [](QWidget& page) {
             typeInto(page, "lineEditIpv6Address", "fd00:1::2");
             typeInto(page, "lineEditDefaultGateWay", "fd00:2::1");
             typeInto(page, "lineEditEffctive", "64");
         }},
        {"CRecordConfig", "timeEditBeginTime1", "begin time bigger than or equal to the end time",
         [](QWidget& page) {
             child<QTimeEdit>(page, "timeEditBeginTime1")->setTime({12, 0});
             child<QTimeEdit>(page, "timeEditEndTime1")->setTime({8, 0});
         }},
        {"CSnapConfig", "timeEditBeginTime1", "begin time bigger than or equal to the end time",
         [](QWidget& page) {
             child<QTimeEdit>(page, "timeEditBeginTime1")->setTime({12, 0});
             child<QTimeEdit>(page, "timeEditEndTime1")->setTime({8, 0});
         }},
    };
    return table;
}

// The pages that refuse something, by emptying a field or by the table.
const std::set<QString> kRefusingPages = {
    "CNetTCPIPConfig",       "CNetIpv6Config", "CRecordConfig", "CSnapConfig",
    "CVDMotionDetect",       "CVDBlindDetect", "CVDVideoLoss",  "CAlarmInputConfig",
    "CCameraParamConfig",    "CNetWifiConfig", "CNet3GConfig",  "CNetNTPConfig",
    "CNetAlarmCenterConfig", "CNetARSPConfig", "CNetVPNConfig", "CNetLocalSDKPlatformConfig",
};

// The control that a field is a part of: an address editor of four fields, or the field itself.
QWidget* controlOf(QLineEdit* field)
{
    for (QWidget* holder = field->parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* address = qobject_cast<CMyIpAddrEdit*>(holder))
            return address;
    }
    return field;
}

bool isPartOfAnotherControl(const QLineEdit* field)
{
    for (const QWidget* holder = field->parentWidget(); holder; holder = holder->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(holder) || qobject_cast<const QComboBox*>(holder))
            return true;
    }
    return false;
}

class RefusalFocus : public PageRowTest {
protected:
    // The fields of the shown page that the operator can empty.
    QList<QLineEdit*> emptiableFields() const
    {
        QList<QLineEdit*> fields;
        for (QLineEdit* field : page().findChildren<QLineEdit*>()) {
            if (field->isVisible() && field->isEnabled() && !field->isReadOnly() && !field->text().isEmpty()
                && !isPartOfAnotherControl(field))
                fields << field;
        }
        return fields;
    }

    struct Outcome {
        bool sent = false;
        QString notice;
        QWidget* focus = nullptr;
    };

    // Presses Apply with the focus away from the page; a save that went out is waited for, so that its answer does not
    // reach the next try.
    Outcome applyFromAfar()
    {
        Outcome outcome;
        const QObject receiver;
        QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver, [&] { outcome.sent = true; });
        child<CDeviceTreeWidget>(*frame)->setFocus();
        takeNotices();
        const int asked = m_dialogs.questions().size();
        clickButton(*frame, "Apply");
        QStringList notices = takeNotices();
        outcome.focus = frame->focusWidget();
        if (outcome.sent) {
            EXPECT_TRUE(waitUntil([&] {
                return !(notices += takeNotices()).isEmpty() || m_dialogs.questions().size() > asked;
            })) << "the save was never answered";
            EXPECT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); })) << "a question stays open";
        }
        outcome.notice = notices.join(" | ");
        return outcome;
    }

    bool isRefusal(const Outcome& outcome) const { return !outcome.sent && !outcome.notice.isEmpty(); }

    void expectFocused(const Outcome& outcome, const QWidget* control, const QString& what)
    {
        EXPECT_TRUE(outcome.focus && (outcome.focus == control || control->isAncestorOf(outcome.focus)))
            << what.toStdString() << " was refused with \"" << outcome.notice.toStdString()
            << "\", but the focus is on " << (outcome.focus ? qPrintable(outcome.focus->objectName()) : "nothing")
            << ", not on " << qPrintable(control->objectName());
    }

    // So that what they switch on can be used.
    void switchOn()
    {
        for (QCheckBox* box : page().findChildren<QCheckBox*>()) {
            const QString name = box->objectName();
            if (box->isVisible() && box->isEnabled() && !box->isChecked() && name.startsWith("checkBoxEnable")
                && !name.contains("DHCP"))
                box->click();
        }
    }

    // Fills the first part of each address editor alone, and gives it back its address.
    void fillPartOfEachAddress()
    {
        for (CMyIpAddrEdit* address : page().findChildren<CMyIpAddrEdit*>()) {
            const QList<QLineEdit*> parts = address->findChildren<QLineEdit*>();
            if (!address->isVisible() || parts.isEmpty() || !parts.first()->isEnabled())
                continue;
            const QString text = address->text();
            for (QLineEdit* part : parts)
                part->clear();
            QTest::keyClicks(parts.first(), "10");
            const Outcome outcome = applyFromAfar();
            if (isRefusal(outcome)) {
                m_refused = true;
                expectFocused(outcome, address, "a part of " + address->objectName());
            }
            address->setText(text);
        }
    }

    // Empties each field in turn and gives it back its text.
    void emptyEachField()
    {
        for (QLineEdit* field : emptiableFields()) {
            const QString text = field->text();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            const Outcome outcome = applyFromAfar();
            if (isRefusal(outcome)) {
                m_refused = true;
                expectFocused(outcome, controlOf(field), "emptying " + field->objectName());
            }
            field->setText(text);
        }
    }

    void provokeFromTheTable()
    {
        const QString pageClass = page().metaObject()->className();
        for (const Provocation& provocation : provocations()) {
            if (pageClass != provocation.page)
                continue;
            QWidget* control = page().findChild<QWidget*>(provocation.control);
            if (!control || !control->isVisible() || !control->isEnabled())
                continue;
            SCOPED_TRACE(provocation.notice.toStdString());
            provocation.provoke(page());
            const Outcome outcome = applyFromAfar();
            EXPECT_FALSE(outcome.sent);
            EXPECT_EQ(outcome.notice, provocation.notice);
            expectFocused(outcome, control, provocation.control);
            m_refused = true;
            m_provoked.insert(&provocation);
        }
    }

    bool m_refused = false;
    std::set<const Provocation*> m_provoked;
    // A question is answered "No": nothing is copied to every channel and no device restarts.
    Answering m_dialogs{[](QWidget& dialog) {
        if (findButton(dialog, "No"))
            clickButton(dialog, "No");
    }};
};

TEST_P(RefusalFocus, ARefusedValueIsFocusedAndNothingIsSent)
{
    QString pageClass;
    std::set<long> tried; // one selection of each device, the first that offers the page
    for (const Selection& selection : selections()) {
        if (tried.count(selection.id))
            continue;
        SCOPED_TRACE(testing::Message() << nameOf(row()).toStdString() << " for " << selection.device);
        select(selection.id, selection.channel);
        if (!openRow())
            continue;
        tried.insert(selection.id);
        pageClass = page().metaObject()->className();
        if (page().hasSettings()) {
            switchOn();
            emptyEachField();
            fillPartOfEachAddress();
            // A refused value may stand; the page is read anew before the table's turn.
            clickButton(*frame, "Cancel");
            ASSERT_TRUE(openRow());
            provokeFromTheTable();
        }
        clickButton(*frame, "Cancel");
        ASSERT_TRUE(showsMenu());
    }
    if (pageClass.isEmpty())
        return; // the conformance test tells which rows no device offers
    EXPECT_EQ(m_refused, kRefusingPages.count(pageClass) == 1)
        << qPrintable(pageClass)
        << (m_refused ? " refuses, and is not listed as a page that does"
                      : " is listed as a page that refuses, but nothing was refused");
    for (const Provocation& provocation : provocations()) {
        if (pageClass == provocation.page) {
            EXPECT_TRUE(m_provoked.count(&provocation)) << "never shown: " << provocation.control;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PageTable, RefusalFocus, testing::ValuesIn(pageRows(true)), testNameOf);

} // namespace
