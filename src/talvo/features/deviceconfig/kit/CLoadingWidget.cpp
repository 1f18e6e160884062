#include "CLoadingWidget.h"

#include "FancyMessageBox.h"
#include "Form.h"
#include "LoadingLayer.h"
#include "records/client/Messages.h"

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

void CLoadingWidget::UpdateDeviceUpgradeProgress(const QString& deviceAddress, int progress, int state)
{
    switch (state) {
    case UpgradeStep::Failed:
        endUpgrade(deviceAddress, tr("Upgrade Failed"));
        break;
    case UpgradeStep::Succeeded:
        endUpgrade(deviceAddress, tr("Upgrade Success"));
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

void CLoadingWidget::endUpgrade(const QString& deviceAddress, const QString& outcome)
{
    FancyMessageBox::showMessage(tr("Device:") + deviceAddress + ' ' + outcome);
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
