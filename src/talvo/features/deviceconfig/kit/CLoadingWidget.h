#pragma once

#include <QWidget>

class LoadingLayer;
class QLabel;
class QProgressBar;

// The base of the device configuration pages. A spinner covers the page from construction until the first
// hideLoading(), and again whenever it is disabled; a firmware upgrade shows its progress on the same layer.
class CLoadingWidget : public QWidget {
    Q_OBJECT

public:
    explicit CLoadingWidget(QWidget* parent = nullptr);

    // Shows a step of a firmware upgrade (an UpgradeStep); its end is announced with the device's address.
    void UpdateDeviceUpgradeProgress(const QString& deviceAddress, int progress, int state);

signals:
    void showLoading();
    void hideLoading();
    void showUpgrading();
    void hideUpgrading();

public slots:
    void onShowUpgrading();
    void onHideUpgrading();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showProgress(const QString& step, int minimum, int maximum, int progress);
    void endUpgrade(const QString& deviceAddress, const QString& outcome);

    LoadingLayer* m_layer;
    QLabel* m_upgradeLabel;
    QProgressBar* m_upgradeBar;
};
