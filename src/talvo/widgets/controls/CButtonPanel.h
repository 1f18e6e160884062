#pragma once

#include <QIcon>
#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QLabel;

// A titled row of large picture buttons, with a line below it for the tip of the button under the mouse.
class CButtonPanel : public QWidget {
    Q_OBJECT

public:
    explicit CButtonPanel(QWidget* parent = nullptr);

    // The size that the skin gives the button of this picture name.
    static QSize pictureSize(const QString& imageName);

    // The button shows the skin's /buttons/<imageName>_normal.png and its relatives, not the icon. Answers its id,
    // which is chosen here for -1.
    int appendButton(const QString& caption, const QString& tip, const QIcon& icon, int id, const QSize& size,
                     const QString& imageName);
    void setButtonHiden(int id, bool hidden);
    void setTitle(const QString& title);

signals:
    void btnClicked(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static int _index;

    QButtonGroup* m_buttons;
    QHBoxLayout* m_row;
    QLabel* m_tip;
    QGroupBox* m_box;
};
