/*
 * Tests the drop page, the table with a frozen first column and the progress cell by sending them
 * Qt events or model data and reading back what they accept, show or return.
 */
#include "CDropWidget.h"
#include "CItemProcessbarDelegate.h"
#include "CLoadingTableView.h"
#include "Waiting.h"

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
    // An id is refused for its content and the item model's list for its format: an empty id
    // passes, while an empty model list does not.
    CDropWidget page;
    for (const auto& [format, content, accepted] : cases) {
        QMimeData data;
        data.setData(format, content);
        QDragEnterEvent event({}, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&page, &event);
        EXPECT_EQ(event.isAccepted(), accepted) << format.toStdString();
    }
}

TEST(LoadingTable, KeepsItsFrozenColumnInStepAndIsCoveredWhileDisabled)
{
    QStandardItemModel model(50, 8);
    CLoadingTableView table;
    table.init(&model, true);
    table.resize(400, 300);
    table.show();
    const auto* frozen = table.findChild<QTableView*>("TableFrozen");
    // The scroll range exists only after layout. Beyond 100 it leaves room for the value 60 set
    // below, which would otherwise be clamped.
    ASSERT_TRUE(waitUntil([&] { return frozen->verticalScrollBar()->maximum() > 100; }));
    EXPECT_FALSE(spinnerOf(table)->isVisible());

    table.setColumnWidth(0, 130);
    table.setRowHeight(3, 44);
    table.verticalScrollBar()->setValue(60);
    EXPECT_EQ(frozen->width(), 130);
    EXPECT_EQ(frozen->rowHeight(3), 44);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 60);

    table.setCurrentIndex(model.index(5, 7));
    // Six presses lead from column 7 to column 1, which must then start at 130, right beside the
    // frozen column and not beneath it.
    for (int column = 7; column > 1; --column)
        QTest::keyClick(&table, Qt::Key_Left);
    EXPECT_EQ(table.visualRect(model.index(5, 1)).left(), 130);

    table.setEnabled(false);
    EXPECT_TRUE(spinnerOf(table)->isVisible());
}

TEST(ProgressCell, AddsAPercentageAboveOnePercent)
{
    // The percentage first appears between 10 and 11, and a negative value adds none.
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
