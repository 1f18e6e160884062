// The strip of buttons with which the operator chooses how a fisheye picture is unwarped: a mount and a shape.
#pragma once

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QToolButton;

class CVRToolWidget : public QWidget {
    Q_OBJECT

public:
    enum RowKind { NoRows, TwoRows, OneRow };

    CVRToolWidget(int nType, int nMount, int nShape, QWidget* parent);

    void setShowType(int nMount, int nShape);
    // 1 for small buttons, anything else for normal ones.
    void changedBtnSize(int bSmall);
    RowKind getVRType() const;

    // A checkable button drawn from the skin's fisheye pictures of that name.
    static QToolButton* createPictureButton(const QString& picture, QWidget* parent);

signals:
    void sig_setVRMountAndShapeType(int nMount, int nShape);

public slots:
    void onBtnClicked(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUiType(int nType);
    QToolButton* addButton(const char* picture, const char* toolTip, int row, int column);
    void addShape(int mount, int shape, int row, int column);

    int m_uiType = 0;
    QToolButton* m_ceilingButton = nullptr;
    QToolButton* m_wallButton = nullptr;
    QButtonGroup* m_shapeGroup;
    QGridLayout* m_grid;
};
