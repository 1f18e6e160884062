// The round direction pad: eight press-and-hold sectors around a dead centre.
#pragma once

#include <QFrame>

class CCommandButton;

class CPTZButtons : public QFrame {
    Q_OBJECT
    // Set by the skin.
    Q_PROPERTY(QColor ringColor MEMBER m_ringColor)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor)
    Q_PROPERTY(QColor arrowColor MEMBER m_arrowColor)

public:
    explicit CPTZButtons(QWidget* parent);

signals:
    void clicked(int command, int state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CCommandButton* createButton(const QRegion& shape, int command);

    QColor m_ringColor = Qt::darkGray;
    QColor m_lineColor = Qt::gray;
    QColor m_arrowColor = Qt::white;
};
