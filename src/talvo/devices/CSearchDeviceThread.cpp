#include "CSearchDeviceThread.h"

#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "QueueOrder.h"

CSearchDeviceThread::CSearchDeviceThread(QObject* parent)
    : QThread(parent)
{
    connect(this, &CSearchDeviceThread::searchStarted, CModelManager::Instance(), &CModelManager::onStartSearchDevice);
}

CSearchDeviceThread::~CSearchDeviceThread()
{
    requestInterruption();
    wait();
    QueueOrder::joined(this);
}

void CSearchDeviceThread::startSearch(int timeoutMilliseconds, tagHalden_SearchDeviceType type)
{
    setTimeOut(timeoutMilliseconds);
    setSearchType(type);
    start();
}

void CSearchDeviceThread::run()
{
    emit searchStateChanged(true);
    emit searchStarted();
    CGlobalLogic::Instance()->searchDevices(m_timeout, m_showsAdded, m_type);
    emit searchStateChanged(false);
    emit searchEnded();
    QueueOrder::finishing(this);
}
