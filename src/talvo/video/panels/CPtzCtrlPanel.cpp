#include "CPtzCtrlPanel.h"

#include "CCommandButton.h"
#include "CPTZButtons.h"
#include "CPointTourDialog.h"
#include "CStyleManager.h"
#include "PanelParts.h"
#include "PtzCode.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int kFastestSpeed = 8;
constexpr int kCruiseCount = 32;

struct LensButton {
    int code;
    const char* toolTip;
    const char* icon;
};

constexpr struct {
    LensButton left;
    const char* label;
    LensButton right;
} kLensRows[] = {
    {{PtzCode::ZoomAdd, QT_TRANSLATE_NOOP("CPtzCtrlPanel", "ZoomAdd"), "image_enlarg"},
     QT_TRANSLATE_NOOP("CPtzCtrlPanel", "Zoom"),
     {PtzCode::ZoomReduce, QT_TRANSLATE_NOOP("CPtzCtrlPanel", "ZoomReduce"), "image_narrow"}},
    {{PtzCode::IrisReduce, QT_TRANSLATE_NOOP("CPtzCtrlPanel", "IrisReduce"), "iris_narrow"},
     QT_TRANSLATE_NOOP("CPtzCtrlPanel", "Iris"),
     {PtzCode::IrisAdd, QT_TRANSLATE_NOOP("CPtzCtrlPanel", "IrisAdd"), "iris_enlarg"}},
    {{PtzCode::FocusReduce, QT_TRANSLATE_NOOP("CPtzCtrlPanel", "FocusReduce"), "focus_narrow"},
     QT_TRANSLATE_NOOP("CPtzCtrlPanel", "Focus"),
     {PtzCode::FocusAdd, QT_TRANSLATE_NOOP("CPtzCtrlPanel", "FocusAdd"), "focus_enlarg"}},
};

QIcon skinIcon(const char* folder, const char* name)
{
    return CStyleManager::icon(QStringLiteral("/%1/%2.png").arg(folder, name));
}

} // namespace

CPtzCtrlPanel::CPtzCtrlPanel(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_cruiseDialog(new CPointTourDialog(this))
{
    setObjectName("PtzCtrlPanel");
    QVBoxLayout* column = createPanelColumn(this, tr("PTZ"));
    column->addLayout(createMovementRow());
    column->addLayout(createSpeedRow());
    column->addSpacing(10);
    column->addLayout(createNumberRows());
    connect(m_cruiseDialog, &CPointTourDialog::cruiseControl, this, &CPtzCtrlPanel::cruiseControl);
}

void CPtzCtrlPanel::setExtendWidget(QWidget* widget)
{
    m_extendWidget = widget;
    if (!widget)
        return;
    widget->setParent(this, Qt::Window | Qt::FramelessWindowHint);
    widget->resize(qMax(width(), widget->width()), widget->height());
    layout()->itemAt(0)->widget()->setMinimumWidth(widget->width());
    followWithExtendWidget();
}

void CPtzCtrlPanel::setMovementEnabled(bool enable)
{
    for (QWidget* control : qAsConst(m_movementControls))
        control->setEnabled(enable);
}

bool CPtzCtrlPanel::event(QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::Hide)
        followWithExtendWidget();
    return QDialog::event(event);
}

void CPtzCtrlPanel::resizeEvent(QResizeEvent*)
{
    centreOnPrimaryScreen(this);
}

QLayout* CPtzCtrlPanel::createMovementRow()
{
    auto* pad = new CPTZButtons(this);
    connect(pad, &CPTZButtons::clicked, this, &CPtzCtrlPanel::ptzContral);
    m_movementControls << pad;

    const auto createLensButton = [this](const LensButton& lens) {
        auto* button = new CCommandButton(this);
        button->setProperty("look", "button");
        button->setCommand(lens.code);
        button->setToolTip(tr(lens.toolTip));
        button->setIcon(skinIcon("icons", lens.icon));
        button->setIconSize({16, 16});
        button->setFixedSize(26, 24);
        connect(button, &CCommandButton::clicked, this, &CPtzCtrlPanel::ptzContral);
        m_movementControls << button;
        return button;
    };
    auto* lensGrid = new QGridLayout;
    lensGrid->setHorizontalSpacing(2);
    lensGrid->setVerticalSpacing(5);
    int gridRow = 0;
    for (const auto& lens : kLensRows) {
        auto* label = new QLabel(tr(lens.label), this);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumSize(60, 24);
        lensGrid->addWidget(createLensButton(lens.left), gridRow, 0);
        lensGrid->addWidget(label, gridRow, 1);
        lensGrid->addWidget(createLensButton(lens.right), gridRow++, 2);
    }

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(pad);
    row->addLayout(lensGrid);
    return row;
}

QLayout* CPtzCtrlPanel::createSpeedRow()
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(1, kFastestSpeed);
    slider->setPageStep(1);
    slider->setValue(kDefaultPtzSpeed);
    m_movementControls << slider;
    auto* value = new QLabel(QString::number(kDefaultPtzSpeed), this);
    connect(slider, &QSlider::valueChanged, this, [this, value](int speed) {
        value->setNum(speed);
        emit ptzContral(PtzCode::Speed, speed);
    });

    m_extendButton = new QToolButton(this);
    m_extendButton->setCheckable(true);
    m_extendButton->setIcon(skinIcon("icons", "extend"));
    m_extendButton->setFixedSize(26, 24);
    m_extendButton->hide();
    connect(m_extendButton, &QToolButton::toggled, this, &CPtzCtrlPanel::followWithExtendWidget);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 0, 8, 4);
    row->setSpacing(6);
    row->addWidget(new QLabel(tr("Step"), this));
    row->addWidget(slider);
    row->addWidget(value);
    row->addWidget(m_extendButton);
    return row;
}

QLayout* CPtzCtrlPanel::createNumberRows()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 0, 8, 8);
    grid->setSpacing(4);
    grid->setColumnStretch(1, 1);

    const auto addRow = [&](int row, const QString& label, int count,
                            std::initializer_list<std::pair<const char*, int>> commands) {
        QComboBox* box = createNumberBox(count, this);
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(box, row, 1);
        int column = 2;
        for (const auto& [icon, code] : commands) {
            connect(addRowButton(grid, row, column++, icon), &QToolButton::clicked, this,
                    [this, box, command = code] { emit ptzContral(command, box->currentText().toInt()); });
        }
        return box;
    };
    addRow(0, tr("Preset:"), kPresetCount,
           {{"preset_jump", PtzCode::GotoPreset}, {"plus", PtzCode::AddPreset}, {"reduce", PtzCode::DeletePreset}});
    QComboBox* cruises = addRow(1, tr("Cruise:"), kCruiseCount,
                                {{"ptz_start", PtzCode::StartCruise}, {"ptz_stop", PtzCode::StopCruise}});
    connect(addRowButton(grid, 1, 4, "config"), &QToolButton::clicked, this, [this, cruises] {
        m_cruiseDialog->initDlg(cruises->currentText().toInt());
        m_cruiseDialog->exec();
    });
    return grid;
}

QToolButton* CPtzCtrlPanel::addRowButton(QGridLayout* grid, int row, int column, const char* icon)
{
    auto* button = new QToolButton(this);
    button->setObjectName("CommonToolButton");
    button->setProperty("look", "button");
    button->setIcon(skinIcon("buttons", icon));
    button->setFixedSize(26, 24);
    grid->addWidget(button, row, column);
    return button;
}

void CPtzCtrlPanel::followWithExtendWidget()
{
    if (!m_extendWidget)
        return;
    m_extendWidget->move(geometry().bottomLeft());
    m_extendWidget->setVisible(isVisible() && m_extendButton->isChecked());
}
