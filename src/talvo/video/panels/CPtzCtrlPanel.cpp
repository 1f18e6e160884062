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

QToolButton* createRowButton(const char* icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName("CommonToolButton");
    button->setProperty("look", "button");
    button->setIcon(skinIcon("buttons", icon));
    button->setFixedSize(26, 24);
    return button;
}

int numberIn(const QComboBox* box)
{
    return box->currentText().toInt();
}

} // namespace

CPtzCtrlPanel::CPtzCtrlPanel(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_cruiseDialog(new CPointTourDialog(this))
    , m_presetBox(createNumberBox(kPresetCount, this))
    , m_cruiseBox(createNumberBox(kCruiseCount, this))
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

void CPtzCtrlPanel::onSpeedValueChange(int value)
{
    emit ptzContral(PtzCode::Speed, value);
}

void CPtzCtrlPanel::onGotoBtnClicked()
{
    emit ptzContral(PtzCode::GotoPreset, numberIn(m_presetBox));
}

void CPtzCtrlPanel::onAddBtnClicked()
{
    emit ptzContral(PtzCode::AddPreset, numberIn(m_presetBox));
}

void CPtzCtrlPanel::onDelBtnClicked()
{
    emit ptzContral(PtzCode::DeletePreset, numberIn(m_presetBox));
}

void CPtzCtrlPanel::onStartBtnClicked()
{
    emit ptzContral(PtzCode::StartCruise, numberIn(m_cruiseBox));
}

void CPtzCtrlPanel::onStopBtnClicked()
{
    emit ptzContral(PtzCode::StopCruise, numberIn(m_cruiseBox));
}

void CPtzCtrlPanel::onEditBtnClicked()
{
    m_cruiseDialog->initDlg(numberIn(m_cruiseBox));
    m_cruiseDialog->exec();
}

void CPtzCtrlPanel::onShowExtend(bool checked)
{
    m_extendButton->setChecked(checked);
    followWithExtendWidget();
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
    connect(slider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
    connect(slider, &QSlider::valueChanged, this, &CPtzCtrlPanel::onSpeedValueChange);

    m_extendButton = new QToolButton(this);
    m_extendButton->setCheckable(true);
    m_extendButton->setIcon(skinIcon("icons", "extend"));
    m_extendButton->setFixedSize(26, 24);
    m_extendButton->hide();
    connect(m_extendButton, &QToolButton::clicked, this, &CPtzCtrlPanel::onShowExtend);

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

    using Button = std::pair<const char*, void (CPtzCtrlPanel::*)()>;
    const auto addRow = [&](int row, const QString& label, QComboBox* box, std::initializer_list<Button> buttons) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(box, row, 1);
        int column = 2;
        for (const auto& [icon, slot] : buttons) {
            QToolButton* button = createRowButton(icon, this);
            grid->addWidget(button, row, column++);
            connect(button, &QToolButton::clicked, this, slot);
        }
    };
    addRow(0, tr("Preset:"), m_presetBox,
           {{"preset_jump", &CPtzCtrlPanel::onGotoBtnClicked},
            {"plus", &CPtzCtrlPanel::onAddBtnClicked},
            {"reduce", &CPtzCtrlPanel::onDelBtnClicked}});
    addRow(1, tr("Cruise:"), m_cruiseBox,
           {{"ptz_start", &CPtzCtrlPanel::onStartBtnClicked},
            {"ptz_stop", &CPtzCtrlPanel::onStopBtnClicked},
            {"config", &CPtzCtrlPanel::onEditBtnClicked}});
    return grid;
}

void CPtzCtrlPanel::followWithExtendWidget()
{
    if (!m_extendWidget)
        return;
    m_extendWidget->move(geometry().bottomLeft());
    m_extendWidget->setVisible(isVisible() && m_extendButton->isChecked());
}
