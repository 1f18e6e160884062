/*
 * Checks which item texts clippedControls() reports as cut off in tables and trees. The windows
 * are never shown, so sizes and column widths are set by hand. OneCell builds a column that just
 * fits its text, and each case then changes one thing that may take room away or hide the text.
 */
#include "Clipping.h"

#include <QtWidgets>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kText[] = "Parking entrance north";

std::vector<std::string> clipped(const QWidget& window)
{
    std::vector<std::string> lines;
    for (const QString& line : clippedControls(window))
        lines.push_back(line.toStdString());
    return lines;
}

// A table of one cell in a window of its own, its column as wide as the style needs for the text alone, and a few
// pixels for the grid and the rounding. Its text may wrap, as a table's does unless it is told otherwise.
struct OneCell {
    OneCell()
    {
        table->setItem(0, 0, item);
        table->horizontalHeader()->hide();
        table->resize(600, 200);
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = kText;
        option.font = table->font();
        table->setColumnWidth(
            0, table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), table).width() + 3);
    }
    // Has to come before table, whose initialiser takes its address as parent. The window then
    // deletes the table, and the table its item.
    QWidget window;
    QTableWidget* table = new QTableWidget(1, 1, &window);
    QTableWidgetItem* item = new QTableWidgetItem(kText);
};

// A case with a name expects exactly one report, one without a name expects none. The 3 spare
// pixels mean that narrowing by 12 leaves the column 9 short of what the text needs. A cell
// covered by a widget or in a hidden row is not reported.
TEST(CellClipping, CountsWhatTheIconAndTheCheckBoxTakeFromTheText)
{
    const std::pair<const char*, std::function<void(OneCell&)>> cases[] = {
        {"", [](OneCell&) {}},
        {"narrower", [](OneCell& cell) { cell.table->setColumnWidth(0, cell.table->columnWidth(0) - 12); }},
        {"checked", [](OneCell& cell) { cell.item->setCheckState(Qt::Checked); }},
        {"with an icon",
         [](OneCell& cell) { cell.item->setIcon(cell.table->style()->standardIcon(QStyle::SP_DirIcon)); }},
        {"", [](OneCell& cell) { cell.table->setIndexWidget(cell.table->model()->index(0, 0), new QLabel("x")); }},
        {"", [](OneCell& cell) { cell.table->setRowHidden(0, true); }},
    };
    for (const auto& [cut, change] : cases) {
        OneCell cell;
        change(cell);
        SCOPED_TRACE(cut);
        if (*cut)
            EXPECT_THAT(clipped(cell.window), ElementsAre(HasSubstr(kText)));
        else
            EXPECT_THAT(clipped(cell.window), IsEmpty());
    }
}

TEST(CellClipping, MeasuresTheBranchesOfATreeThatAreOpen)
{
    QWidget window;
    auto* tree = new QTreeWidget(&window);
    tree->resize(600, 200);
    tree->setHeaderHidden(true);
    // A stretched last column would fill the 600 pixels of the tree and leave room for the text.
    tree->header()->setStretchLastSection(false);
    tree->setColumnWidth(0, 120);
    auto* branch = new QTreeWidgetItem(tree, {"Site"});
    new QTreeWidgetItem(branch, {kText});
    EXPECT_THAT(clipped(window), IsEmpty());
    tree->expandAll();
    // The row is counted within the parent: the child is row 0 of its branch, just as the branch
    // is row 0 of the tree.
    EXPECT_THAT(clipped(window), ElementsAre(HasSubstr("'" + std::string(kText) + "' in the row 0, column 0")));
}

} // namespace
