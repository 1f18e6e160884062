#pragma once

#include <QWidget>

#include <array>

class CMyIpPartLineEdit;
class QLabel;

// An IPv4 address as four octet fields that read as one box.
class CMyIpAddrEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textchanged USER true)

public:
    explicit CMyIpAddrEdit(QWidget* parent = nullptr);

    // Anything but a dotted quad clears the fields.
    void setText(const QString& text);
    // Unchecked: four empty fields give "...".
    QString text() const;

    // These two act on the fields, not on the editor itself.
    void setEnabled(bool enable);
    void setStyleSheet(const QString& sheet);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textchanged(const QString& text);
    void textedited(const QString& text);

public slots:
    void onKeyPressLeftOrRight(int key, int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<CMyIpPartLineEdit*, 4> m_fields{};
    std::array<QLabel*, 3> m_dots{};
};
