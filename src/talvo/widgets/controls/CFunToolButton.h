#pragma once

#include <QToolButton>

class QLabel;

// A button drawn from four state pictures, with a caption along its bottom edge and an id.
class CFunToolButton : public QToolButton {
    Q_OBJECT

public:
    CFunToolButton(QWidget* parent, const QSize& size);

    // A missing picture is replaced by that of the nearest state.
    void setConfigName(const QString& normal, QString hover, QString pressed, QString disabled, int pictureMode = 0);
    void setIndex(int id, const QString& caption);

signals:
    // The only signal of a mouse click; clicked() comes from the keyboard alone.
    void btnClicked(int id);

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_caption;
    int m_id = -1;
};
