#include "CColorControlWidget.h"

#include "PanelParts.h"

#include "records/client/LiveRecords.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

constexpr int kNeutral = tagHalden_ColorInfo::kNeutral;

} // namespace

CColorControlWidget::CColorControlWidget(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("ColorControlWidget");
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 6, 6, 6);
    grid->setSpacing(4);
    createPanelColumn(this, tr("VideoColor"))->addLayout(grid);

    m_chromaSlider = addSlider(grid, 0, "m_chromaSlider", QCoreApplication::translate("CColorControl", "Brightness"));
    m_hueSlider = addSlider(grid, 1, "m_hueSlider", QCoreApplication::translate("CColorControl", "Hue"));
    m_contrastSlider = addSlider(grid, 2, "m_contrastSlider", QCoreApplication::translate("CColorControl", "Contrast"));
    m_saturationSlider =
        addSlider(grid, 3, "m_saturationSlider", QCoreApplication::translate("CColorControl", "Saturation"));

    auto* buttons = new QHBoxLayout;
    grid->addLayout(buttons, 4, 0, 1, 3, Qt::AlignHCenter);
    const auto addButton = [&](const QString& text, void (CColorControlWidget::*slot)()) {
        auto* button = new QToolButton(this);
        button->setObjectName("ColorToolButton");
        button->setText(text);
        button->setMinimumSize(70, 21);
        buttons->addWidget(button);
        connect(button, &QToolButton::clicked, this, slot);
        return button;
    };
    addButton(QCoreApplication::translate("CColorControl", "Reset"), &CColorControlWidget::onDefault);
    addButton(QCoreApplication::translate("CColorControl", "SetDefault"), &CColorControlWidget::onSetDefault)->hide();
}

void CColorControlWidget::setCurrentColor(int brightness, int contrast, int saturation, int hue)
{
    const QSignalBlocker silence(this);
    m_chromaSlider->setValue(brightness);
    m_contrastSlider->setValue(contrast);
    m_saturationSlider->setValue(saturation);
    m_hueSlider->setValue(hue);
}

void CColorControlWidget::onDefault()
{
    setCurrentColor(kNeutral, kNeutral, kNeutral, kNeutral);
    reportColor();
    emit defaultColor();
}

void CColorControlWidget::onSetDefault()
{
    emit colorDefault(m_chromaSlider->value(), m_contrastSlider->value(), m_saturationSlider->value(),
                      m_hueSlider->value());
}

void CColorControlWidget::resizeEvent(QResizeEvent*)
{
    centreOnPrimaryScreen(this);
}

QSlider* CColorControlWidget::addSlider(QGridLayout* grid, int row, const char* name, const QString& label)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(name);
    slider->setRange(1, 2 * kNeutral);
    slider->setValue(kNeutral);
    slider->setMinimumWidth(120);
    auto* value = new QLabel(QString::number(kNeutral), this);
    value->setFixedWidth(25);
    connect(slider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
    connect(slider, &QSlider::valueChanged, this, &CColorControlWidget::reportColor);

    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(value, row, 2);
    return slider;
}

void CColorControlWidget::reportColor()
{
    emit colorChanged(m_chromaSlider->value(), m_contrastSlider->value(), m_saturationSlider->value(),
                      m_hueSlider->value());
}
