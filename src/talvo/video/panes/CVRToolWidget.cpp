/*
 * Lays out checkable picture buttons in a grid chosen by the UI type and reports the mount and
 * shape that a click stands for. A shape button carries both numbers in its button group id:
 * buttonId() packs them, and onBtnClicked() unpacks them, marks the buttons and emits the signal.
 * Calling setShowType() directly marks a choice without emitting it. The mount buttons are outside
 * the group, so setShowType() sets them one by one.
 */
#include "CVRToolWidget.h"

#include "CStyleManager.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

namespace {

enum Mount { Ceiling = 0, Wall = 1, OneRowMount = 4 };
enum Shape { Ball, BallHat, BallBowl, Cylinder, Cylinders, Rectangle, Rectangle2R, Grid4R, Grid1O5R, Grid1L2R, Grid3R };

// Indexed by Shape, so the two lists must keep the same order and length; a name serves for both
// picture and tooltip.
constexpr const char* kShapeNames[] = {
    QT_TRANSLATE_NOOP("CVRToolWidget", "Ball"),         QT_TRANSLATE_NOOP("CVRToolWidget", "Ball_Hat"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Ball_Bowl"),    QT_TRANSLATE_NOOP("CVRToolWidget", "Cylinder"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Cylinders"),    QT_TRANSLATE_NOOP("CVRToolWidget", "Rectangle"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Rectangle_2R"), QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_4R"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_1O_5R"),   QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_1L_2R"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_3R")};
constexpr int kShapeCount = std::size(kShapeNames);
constexpr QSize kNormalButton(20, 20);
constexpr QSize kSmallButton(10, 10);

// A wall rectangle is 1 * 11 + 5 = 16; 16 / 11 = 1 and 16 % 11 = 5 give the two back.
constexpr int buttonId(int mount, int shape)
{
    return mount * kShapeCount + shape;
}

} // namespace

CVRToolWidget::CVRToolWidget(int nType, int nMount, int nShape, QWidget* parent)
    : QWidget(parent)
    , m_shapeGroup(new QButtonGroup(this))
    , m_grid(new QGridLayout(this))
{
    setObjectName("VRtoolWidget");
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    m_grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_shapeGroup, &QButtonGroup::idClicked, this, &CVRToolWidget::onBtnClicked);
    // Creates the buttons, so it has to run before setShowType() can check one.
    setUiType(nType);
    setShowType(nMount, nShape);
}

void CVRToolWidget::setShowType(int nMount, int nShape)
{
    if (m_ceilingButton) {
        m_ceilingButton->setChecked(nMount == Ceiling);
        m_wallButton->setChecked(nMount == Wall);
    }
    // A pair without a button, such as wall and cylinder with id 14, leaves the previously checked
    // shape as it is.
    if (QAbstractButton* button = m_shapeGroup->button(buttonId(nMount, nShape)))
        button->setChecked(true);
}

void CVRToolWidget::changedBtnSize(int bSmall)
{
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setFixedSize(bSmall == 1 ? kSmallButton : kNormalButton);
    // Applies the new button sizes at once, and with them the fixed size of the strip.
    m_grid->activate();
}

CVRToolWidget::RowKind CVRToolWidget::getVRType() const
{
    // Indexed by the UI type: 1, 2 and 4 have two rows, 3 and 5 have one.
    constexpr RowKind kRows[] = {NoRows, TwoRows, TwoRows, OneRow, TwoRows, OneRow};
    return m_uiType >= 0 && m_uiType < static_cast<int>(std::size(kRows)) ? kRows[m_uiType] : NoRows;
}

QToolButton* CVRToolWidget::createPictureButton(const QString& picture, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(kNormalButton);
    button->setCheckable(true);
    button->setStyleSheet(
        QStringLiteral("QToolButton{border:0px;background:transparent;border-image:url(\"%1_Normal.png\")}"
                       "QToolButton:hover,QToolButton:checked{border-image:url(\"%1_Select.png\")}")
            .arg(CStyleManager::styleDir() + "/icons/Fovex/VR_" + picture));
    return button;
}

void CVRToolWidget::onBtnClicked(int id)
{
    // An id of -1 would unpack to mount 0 and shape -1.
    if (id < 0)
        return;
    setShowType(id / kShapeCount, id % kShapeCount);
    emit sig_setVRMountAndShapeType(id / kShapeCount, id % kShapeCount);
}

void CVRToolWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 200));
}

void CVRToolWidget::setUiType(int nType)
{
    m_uiType = nType;
    if (getVRType() == TwoRows) {
        m_ceilingButton = addButton("Ceiling", QT_TR_NOOP("Ceiling"), 0, 0);
        // Ten shapes fill columns 1 to 10, after the mount button; Grid3R appears in the single
        // row instead.
        for (int shape = Ball; shape <= Grid1L2R; ++shape)
            addShape(Ceiling, shape, 0, shape + 1);
        m_wallButton = addButton("Wall", QT_TR_NOOP("Wall"), 1, 0);
        addShape(Wall, Ball, 1, 1);
        addShape(Wall, Rectangle, 1, 2);
    } else if (getVRType() == OneRow) {
        int column = 0;
        for (const Shape shape : {Ball, Cylinder, Rectangle, Grid4R, Grid3R})
            addShape(OneRowMount, shape, 0, column++);
    } else if (nType == 0) {
        hide();
    }
}

QToolButton* CVRToolWidget::addButton(const char* picture, const char* toolTip, int row, int column)
{
    QToolButton* button = createPictureButton(picture, this);
    button->setToolTip(tr(toolTip));
    m_grid->addWidget(button, row, column);
    return button;
}

void CVRToolWidget::addShape(int mount, int shape, int row, int column)
{
    // In the single row, Ball borrows the picture of Cylinders but keeps its own tooltip and id.
    const int pictured = mount == OneRowMount && shape == Ball ? Cylinders : shape;
    m_shapeGroup->addButton(addButton(kShapeNames[pictured], kShapeNames[shape], row, column), buttonId(mount, shape));
}
