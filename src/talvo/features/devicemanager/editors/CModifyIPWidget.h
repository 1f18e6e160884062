#pragma once

#include <QFrame>

class CMyIpAddrEdit;
class QLineEdit;

// Changes the network settings of a found device that is not logged in.
class CModifyIPWidget : public QFrame {
    Q_OBJECT

public:
    explicit CModifyIPWidget(QWidget* parent = nullptr);

    // The device's LAN key.
    void setID(const QString& key) { m_key = key; }
    void setIP(const QString& address);
    void setPort(int port);
    void setSubmask(const QString& mask);
    void setGateway(const QString& gateway);

signals:
    void ipSaved(const QString& ip, int port, const QString& submask, const QString& gateway);

public slots:
    void onSave();

private:
    struct Ui_CModifyIPWidget {
        CMyIpAddrEdit* address;
        QLineEdit* port;
        CMyIpAddrEdit* mask;
        CMyIpAddrEdit* gateway;
        QLineEdit* userName;
        QLineEdit* password;
    };

    Ui_CModifyIPWidget m_ui{};
    QString m_key;
};
