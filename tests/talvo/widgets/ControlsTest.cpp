#include "CDrawerBox.h"
#include "CFunToolButton.h"
#include "CMyIpAddrEdit.h"
#include "FancyActionBar.h"
#include "FilterWidget.h"
#include "FlowLayout.h"
#include "Form.h"
#include "StyleHelper.h"
#include "Waiting.h"

#include <QSignalSpy>
#include <QtWidgets>
#include <gtest/gtest.h>

namespace {

TEST(AddressEdit, TakesOnlyADottedQuad)
{
    const std::pair<QString, QString> cases[] = {
        {"192.168.1.10", "192.168.1.10"},
        {"010.001.000.255", "010.001.000.255"},
        {"192.168.1", "..."},
        {"256.1.1.1", "..."},
        {" 10.0.0.1", "..."},
        {"10.0.0.1\n", "..."},
        {"", "..."},
    };
    CMyIpAddrEdit edit;
    for (const auto& [given, shown] : cases) {
        edit.setText("1.2.3.4");
        edit.setText(given);
        EXPECT_EQ(edit.text(), shown);
    }
}

TEST(AddressEdit, MovesFromOctetToOctetAsOneTypes)
{
    CMyIpAddrEdit edit;
    edit.show();
    QApplication::setActiveWindow(&edit);
    const auto press = [&](auto key) { QTest::keyClick(edit.focusWidget(), key); };
    const std::pair<QByteArray, QString> cases[] = {
        {"192.168.1.10", "192.168.1.10"},
        {"192168301", "192.168.30.1"},
        {"25.2.x3.4.", "25.2.3.4"},
        {"1..3.4", "1..3.4"},
    };
    for (const auto& [keys, shown] : cases) {
        edit.setText({});
        edit.setFocus();
        for (const char key : keys)
            press(key);
        EXPECT_EQ(edit.text(), shown);
    }

    press(Qt::Key_Home);
    press(Qt::Key_Left);
    press('0');
    EXPECT_EQ(edit.text(), "1..30.4");
}

TEST(PictureButton, ReportsItsIdOnlyForALeftReleaseInside)
{
    CFunToolButton button(nullptr, {100, 80});
    button.setFixedSize(100, 80);
    const QSignalSpy ids(&button, &CFunToolButton::btnClicked);
    const QSignalSpy clicks(&button, &QToolButton::clicked);

    QTest::mouseClick(&button, Qt::LeftButton);
    button.setIndex(7, "Seven");
    QTest::mouseClick(&button, Qt::RightButton);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {101, 10});
    EXPECT_EQ(ids.size(), 0);

    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(ids[0][0], 7);
    EXPECT_EQ(clicks.size(), 0);
}

TEST(DrawerBox, KeepsOneDrawerOpenAcrossRemovals)
{
    CDrawerBox box;
    const QList<QWidget*> drawers{new QWidget, new QWidget, new QWidget};
    for (QWidget* drawer : drawers)
        box.addItem("Drawer", drawer);
    const auto items = box.findChildren<CDrawerBoxItem*>();
    const auto open = [&] {
        QString states;
        for (const QWidget* drawer : drawers)
            states += drawer->isHidden() ? '-' : 'o';
        return states;
    };
    const QSignalSpy left(&box, qOverload<int>(&CDrawerBox::currentItemChanging));

    QTest::mouseClick(items[0], Qt::LeftButton);
    QTest::mouseClick(items[1], Qt::LeftButton);
    QTest::mouseClick(items[1], Qt::LeftButton);
    EXPECT_EQ(open(), "-o-");
    EXPECT_EQ(left[0][0], -1);
    EXPECT_EQ(left[1][0], 0);

    box.removeItem(items[1]);
    EXPECT_EQ(box.currentIndex(), -1);
    box.setCurrentItem(1);
    EXPECT_EQ(open(), "--o");
    box.setCurrentItem(-1);
    EXPECT_EQ(open(), "---");
    EXPECT_EQ(box.currentIndex(), 1);

    box.setMultiSelectionEnable(true);
    box.setCurrentItem(0);
    box.setCurrentItem(1);
    EXPECT_EQ(open(), "o-o");
}

TEST(FilterBox, ReportsEditsAndClearingButNotSetText)
{
    FilterWidget filter;
    auto* clear = filter.findChild<IconButton*>();
    const QSignalSpy changes(&filter, &FilterWidget::filterChanged);

    clear->click();
    filter.setText("a");
    EXPECT_TRUE(waitUntil([&] { return clear->fader() == 1; }));
    QTest::keyClicks(filter.findChild<QLineEdit*>(), "b");
    clear->click();
    EXPECT_EQ(changes, (QList<QVariantList>{{"ab"}, {""}}));
    EXPECT_TRUE(waitUntil([&] { return clear->fader() == 0; }));
}

TEST(Form, HidesAWholeRowAndNoOther)
{
    QWidget page;
    QLabel* caption = form::label("Port:");
    QLabel* unit = form::label("TCP");
    QLineEdit* port = form::numberEdit("port", 1, 65535);
    QLineEdit* name = form::lineEdit("name");
    form::fill(&page, form::column({form::rows({{QString("Name:"), name}, {caption, form::row({port, unit})}})}));

    form::setRowVisible(port, false);
    EXPECT_TRUE(caption->isHidden() && port->isHidden() && unit->isHidden());
    EXPECT_TRUE(name->isVisibleTo(&page));

    QTest::keyClicks(port, "8,080");
    EXPECT_EQ(port->text(), "8080");
}

TEST(FlowLayout, WrapsAtItsWidth)
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 5, 10, 2);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QWidget;
        item->setFixedSize(40, 20);
        layout->addWidget(item);
    }
    EXPECT_EQ(layout->heightForWidth(150), 30);
    EXPECT_EQ(layout->heightForWidth(149), 52);
    layout->setGeometry({0, 0, 100, 100});
    EXPECT_EQ(layout->itemAt(2)->geometry(), QRect(5, 27, 40, 20));
}

TEST(FancyActionBar, DrawsAnActionAndFollowsItsVisibilityUntilForced)
{
    QPixmap picture(20, 20);
    picture.fill(Qt::red);
    QAction action(QIcon(picture), "Go");
    FancyActionBar bar;
    bar.addProjectSelector(&action);
    auto* button = bar.findChild<FancyToolButton*>();
    const QImage drawn = button->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.rect().center()), QColor(Qt::red));

    action.setVisible(false);
    EXPECT_TRUE(button->isHidden());
    button->forceVisible(true);
    action.setText("Changed");
    EXPECT_FALSE(button->isHidden());
}

TEST(StyleHelper, MixesAndTintsColours)
{
    using Utils::StyleHelper;
    EXPECT_EQ(StyleHelper::mergedColors({200, 100, 0}, {0, 100, 200}, 25), QColor(50, 100, 150));

    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(9, 9, 9, 0));
    image.setPixel(1, 0, qRgba(51, 51, 51, 200));
    StyleHelper::tintImage(image, Qt::blue);
    EXPECT_EQ(image.pixel(0, 0), qRgba(9, 9, 9, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgba(0, 0, 102, 200));
}

} // namespace
