#pragma once

#include "CDrawerBoxItem.h"

#include <QFrame>
#include <QVBoxLayout>

// An accordion: title bars with a drawer under each, one open at a time unless multi-selection is on.
class CDrawerBox : public QFrame {
    Q_OBJECT

public:
    explicit CDrawerBox(QWidget* parent = nullptr);

    void addItem(const QString& title, QWidget* widget);
    void addItem(CDrawerBoxItem* item);
    // Deletes the title bar. Its drawer stays a child of the box, hidden.
    void removeItem(CDrawerBoxItem* item);
    int currentIndex() const { return m_items.indexOf(m_current); }
    CDrawerBoxItem* currentItem() const { return m_current; }

    void setMultiSelectionEnable(bool enable) { m_multiSelection = enable; }
    void setItemAlignment(Qt::Alignment alignment) { m_layout->setAlignment(alignment); }
    void setTextAlignment(Qt::Alignment alignment) { m_textAlignment = alignment; } // of items added from now on
    void setSizeConstraint(QLayout::SizeConstraint constraint) { m_layout->setSizeConstraint(constraint); }

    QSize sizeHint() const override { return {200, 200}; }

signals:
    void currentItemChanging(CDrawerBoxItem* item);
    void currentItemChanging(int index);
    void currentItemChanged(CDrawerBoxItem* item);
    void currentItemChanged(int index);

public slots:
    virtual void setCurrentItem(CDrawerBoxItem* item);
    // A negative index closes the open drawer, whose item stays the current one.
    virtual void setCurrentItem(int index);

protected:
    // Items and their drawers, one under the other.
    QVBoxLayout* boxLayout() const { return m_layout; }

private:
    QVBoxLayout* m_layout;
    QList<CDrawerBoxItem*> m_items;
    CDrawerBoxItem* m_current = nullptr;
    Qt::Alignment m_textAlignment = Qt::AlignCenter;
    bool m_multiSelection = false;
};
