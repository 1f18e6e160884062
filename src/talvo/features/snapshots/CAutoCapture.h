// Has every live window photographed at a fixed interval, into one folder for each channel. It reports nothing.
#pragma once

#include <QObject>
#include <QTimer>

class CAutoCapture : public QObject {
    Q_OBJECT

public:
    static CAutoCapture* Instance();
    static void UnInstance();

    // <snapshot folder>/<device>_<channel from 1>/<time>.bmp
    static QString GetFileFullName(QString deviceName, int channel);

public slots:
    // Every call starts the period anew.
    void onAutoCapture(bool enable, int seconds);

private:
    CAutoCapture();

    static CAutoCapture* m_pInstance;
    QTimer m_timer;
};
