#pragma once

#include <QMap>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

// A tool button that shows a widget while it is checked, carries user data and can draw itself from pictures.
class CMyToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit CMyToolButton(const QString& text = {}, QWidget* parent = nullptr);

    void setWidget(QWidget* widget);
    QWidget* widget() const { return m_widget; }

    void setData(int role, const QVariant& value) { m_data[role] = value; }
    QVariant data(int role) const { return m_data.value(role); }

    // Each file is cut to `sourceRect`. Nothing changes without a normal picture; any other that is missing
    // leaves its state the picture it had.
    void setImage(const QString& normal, const QString& pressed, const QString& hover, const QString& disabled,
                  const QRect& sourceRect);

protected:
    void checkStateSet() override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& currentPicture() const;

    QPointer<QWidget> m_widget;
    QMap<int, QVariant> m_data;
    QPixmap m_normal;
    QPixmap m_pressed;
    QPixmap m_hover;
    QPixmap m_disabled;
};
