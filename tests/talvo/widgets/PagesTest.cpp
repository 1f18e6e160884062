#include "CDropWidget.h"
#include "CItemProcessbarDelegate.h"
#include "CLoadingTableView.h"
#include "CLoadingWidget.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"
#include "Waiting.h"
#include "records/client/Messages.h"

#include <QtWidgets>
#include <gtest/gtest.h>

namespace {

QLabel* spinnerOf(const QWidget& host)
{
    return host.findChild<QLabel*>("PageDisabledForwordPic");
}

TEST(FunctionPage, RefusesDragsMeantForAPaneOrAMap)
{
    const std::tuple<QString, QByteArray, bool> cases[] = {
        {"text/uri-list", "file:///a", true},
        {"id", "", true},
        {"id", "12", false},
        {"application/x-qabstractitemmodeldatalist", "", false},
    };
    CDropWidget page;
    for (const auto& [format, content, accepted] : cases) {
        QMimeData data;
        data.setData(format, content);
        QDragEnterEvent event({}, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&page, &event);
        EXPECT_EQ(event.isAccepted(), accepted) << format.toStdString();
    }
}

TEST(LoadingPage, SpinsOverItsContentOnlyWhileItWaitsInView)
{
    CStyleManager::loadStyles();
    CLoadingWidget page;
    auto* content = new QLineEdit(&page);
    const QMovie* movie = spinnerOf(page)->movie();
    ASSERT_TRUE(movie);
    page.resize(400, 300);
    page.show();
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_NE(page.childAt(5, 5), content);

    emit page.hideLoading();
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
    EXPECT_EQ(page.childAt(5, 5), content);

    page.setEnabled(false);
    EXPECT_EQ(movie->state(), QMovie::Running);
    page.hide();
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
}

TEST(LoadingPage, ShowsAnUpgradeInPlaceOfTheSpinner)
{
    CLoadingWidget page;
    page.show();
    const auto* bar = page.findChild<QProgressBar*>();

    page.UpdateDeviceUpgradeProgress("10.0.0.7", 50, UpgradeStep::Upgrading);
    page.UpdateDeviceUpgradeProgress("10.0.0.7", 70, 7);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 50);
    EXPECT_FALSE(spinnerOf(page)->isVisible());

    page.UpdateDeviceUpgradeProgress("10.0.0.7", 0, UpgradeStep::Failed);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(FancyMessageBox::Instance()->text(), "Device:10.0.0.7 Upgrade Failed");
    page.setEnabled(false);
    EXPECT_TRUE(spinnerOf(page)->isVisible());
}

TEST(LoadingTable, KeepsItsFrozenColumnInStepAndIsCoveredWhileDisabled)
{
    QStandardItemModel model(50, 8);
    CLoadingTableView table;
    table.init(&model, true);
    table.resize(400, 300);
    table.show();
    const auto* frozen = table.findChild<QTableView*>("TableFrozen");
    ASSERT_TRUE(waitUntil([&] { return frozen->verticalScrollBar()->maximum() > 100; }));
    EXPECT_FALSE(spinnerOf(table)->isVisible());

    table.setColumnWidth(0, 130);
    table.setRowHeight(3, 44);
    table.verticalScrollBar()->setValue(60);
    EXPECT_EQ(frozen->width(), 130);
    EXPECT_EQ(frozen->rowHeight(3), 44);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 60);

    table.setCurrentIndex(model.index(5, 7));
    for (int column = 7; column > 1; --column)
        QTest::keyClick(&table, Qt::Key_Left);
    EXPECT_EQ(table.visualRect(model.index(5, 1)).left(), 130);

    table.setEnabled(false);
    EXPECT_TRUE(spinnerOf(table)->isVisible());
}

TEST(ProgressCell, AddsAPercentageAboveOnePercent)
{
    const std::pair<int, QString> cases[] = {
        {10, "Sending"}, {11, "Sending(1%)"}, {2000, "Sending(100%)"}, {-1000, "Sending"}};
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    model.setData(cell, "Sending");
    for (const auto& [progress, text] : cases) {
        model.setData(cell, progress, CItemProcessbarDelegate::ROLE_PROGRESS);
        EXPECT_EQ(CItemProcessbarDelegate::cellText(cell), text);
    }
}

} // namespace
