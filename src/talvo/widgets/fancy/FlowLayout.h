#pragma once

#include <QLayout>
#include <QStyle>

// Lays its items out in lines, like words. A negative spacing asks for the style's.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    int horizontalSpacing() const { return orStyles(m_spacing.width(), QStyle::PM_LayoutHorizontalSpacing); }
    int verticalSpacing() const { return orStyles(m_spacing.height(), QStyle::PM_LayoutVerticalSpacing); }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return m_items.size(); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override { return itemAt(index) ? m_items.takeAt(index) : nullptr; }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& rect) override;

private:
    int orStyles(int spacing, QStyle::PixelMetric metric) const;
    // Each item's place, from the top left corner inside the margins.
    QVector<QRect> places(int width) const;

    QList<QLayoutItem*> m_items;
    QSize m_spacing;
};
