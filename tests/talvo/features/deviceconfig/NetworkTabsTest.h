#pragma once

#include "CMyIpAddrEdit.h"
#include "ConfigPageTest.h"

#include <QTabWidget>

#include <cstring>

// As a record holds it: the first octet in the lowest byte.
inline NetworkIPv4 storedAddress(const char* text)
{
    const QStringList octets = QString(text).split('.');
    std::uint8_t bytes[4] = {};
    for (int octet = 0; octet < 4; ++octet)
        bytes[octet] = static_cast<std::uint8_t>(octets.value(octet).toInt());
    NetworkIPv4 stored = 0;
    std::memcpy(&stored, bytes, sizeof stored);
    return stored;
}

// Pages on the tabs of the Network button.
class NetworkTabsTest : public ConfigPageTest {
protected:
    QTabWidget* tabs() const { return child<QTabWidget>(*frame); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int tab = 0; tab < tabs()->count(); ++tab)
            texts << tabs()->tabText(tab);
        return texts;
    }
    void openTab(long device, int channel, const QString& text)
    {
        select(device, channel);
        open("Network");
        showTab(text);
    }
    void showTab(const QString& text)
    {
        ASSERT_TRUE(tabTexts().contains(text)) << qPrintable(text);
        tabs()->setCurrentIndex(tabTexts().indexOf(text));
        ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    }
    CMyIpAddrEdit* address(const QString& name) const { return child<CMyIpAddrEdit>(page(), name); }
    // Types into the editor's four fields, which may be left empty.
    void typeOctets(const QString& name, const QStringList& octets) const
    {
        const QList<QLineEdit*> fields = address(name)->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 4);
        for (int field = 0; field < 4; ++field)
            fields[field]->setText(octets[field]);
    }
    // Apply that is refused sends nothing, and focuses the control that the notice names, when one is given.
    void expectRefused(const QString& notice, const QWidget* focused = nullptr)
    {
        bool sent = false;
        const QObject receiver;
        QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver, [&] { sent = true; });
        tabs()->setFocus();
        EXPECT_EQ(apply(), notice);
        EXPECT_FALSE(sent) << qPrintable(notice);
        if (focused) {
            EXPECT_EQ(frame->focusWidget(), focused) << qPrintable(notice);
        }
    }
};
