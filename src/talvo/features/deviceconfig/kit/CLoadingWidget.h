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

    // Takes the facade's upgrade report as it comes.
    void UpdateDeviceUpgradeProgress(long deviceId, long, int, int progress, int state, int);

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
    void endUpgrade(long deviceId, const QString& outcome);

    LoadingLayer* m_layer;
    QLabel* m_upgradeLabel;
    QProgressBar* m_upgradeBar;
};
