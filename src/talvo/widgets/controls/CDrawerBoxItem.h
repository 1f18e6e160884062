#pragma once

#include "CMyToolButton.h"

// The title bar of one drawer of a CDrawerBox. It never toggles by itself: the box decides.
class CDrawerBoxItem : public CMyToolButton {
    Q_OBJECT

public:
    CDrawerBoxItem(const QString& title, QWidget* widget);
    explicit CDrawerBoxItem(QWidget* parent = nullptr);

    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }

signals:
    void pressed(CDrawerBoxItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
