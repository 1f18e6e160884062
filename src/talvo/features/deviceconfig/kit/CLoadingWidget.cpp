#include "CLoadingWidget.h"

#include "CGlobalLogic.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"
#include "LoadingLayer.h"

#include <QEvent>
#include <QProgressBar>

CLoadingWidget::CLoadingWidget(QWidget* parent)
    : QWidget(parent)
    , m_layer(new LoadingLayer(this, "/image/loading_124_124.gif", 124))
    , m_upgradeLabel(form::label(tr("Upgrade"), "UpgradeLabel"))
    , m_upgradeBar(form::make<QProgressBar>("UpgradeBar"))
{
    setAttribute(Qt::WA_StyledBackground);
    m_upgradeBar->setFixedSize(300, 30);
    m_upgradeBar->setValue(100);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_upgradeLabel, m_upgradeBar}) {
        m_layer->addBelowSpinner(widget);
        widget->hide();
    }

    connect(this, &CLoadingWidget::showLoading, m_layer, &QWidget::show);
    connect(this, &CLoadingWidget::hideLoading, m_layer, &QWidget::hide);
    connect(this, &CLoadingWidget::showUpgrading, m_layer->spinner(), &QWidget::hide);
    connect(this, &CLoadingWidget::hideUpgrading, m_layer->spinner(), &QWidget::show);
}

void CLoadingWidget::UpdateDeviceUpgradeProgress(long deviceId, long, int, int progress, int state, int)
{
    switch (state) {
    case UpgradeStep::Failed:
        endUpgrade(deviceId, tr("Upgrade Failed"));
        break;
    case UpgradeStep::Succeeded:
        endUpgrade(deviceId, tr("Upgrade Success"));
        break;
    case UpgradeStep::Downloading:
        showProgress(tr("Downloading"), 0, 100, progress);
        break;
    case UpgradeStep::Sending:
        showProgress(tr("SendData"), 0, 100, progress);
        break;
    case UpgradeStep::Upgrading:
        showProgress(tr("Upgrading"), 1, 99, progress);
        break;
    default:
        break;
    }
}

void CLoadingWidget::showProgress(const QString& step, int minimum, int maximum, int progress)
{
    m_upgradeLabel->setText(step);
    m_upgradeBar->setRange(minimum, maximum);
    m_upgradeBar->setValue(progress);
    onShowUpgrading();
}

void CLoadingWidget::endUpgrade(long deviceId, const QString& outcome)
{
    Halden_DeviceInfo device{};
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    FancyMessageBox::showMessage(tr("Device:") + FixedText::read(device.address) + ' ' + outcome);
    onHideUpgrading();
}

void CLoadingWidget::onShowUpgrading()
{
    m_layer->show();
    m_layer->raise();
    m_upgradeLabel->show();
    m_upgradeBar->show();
    emit showUpgrading();
}

void CLoadingWidget::onHideUpgrading()
{
    emit hideUpgrading();
    m_layer->hide();
    m_upgradeLabel->hide();
    m_upgradeBar->hide();
}

void CLoadingWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        emit isEnabled() ? hideLoading() : showLoading();
    QWidget::changeEvent(event);
}

void CLoadingWidget::showEvent(QShowEvent* event)
{
    m_layer->raise();
    QWidget::showEvent(event);
}
