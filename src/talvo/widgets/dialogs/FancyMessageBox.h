#pragma once

#include <QLabel>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The one transient notice: a line of text that fades in and out by itself. A new message replaces the last.
class FancyMessageBox : public QLabel {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    // Both may be called from any thread.
    static void showMessage(const QString& text);
    static void showMessageQueued(const QString& text);

    static FancyMessageBox* Instance();
    static void UnInstance();

    explicit FancyMessageBox(QWidget* parent = nullptr);
    explicit FancyMessageBox(const QString& text, QWidget* parent = nullptr);

    void emit_message(const QString& text);
    void show(); // restarts the fade

    qreal opacity() const;
    void setOpacity(qreal opacity);

signals:
    // Every message passes through here, on the GUI thread.
    void signal_message(const QString& text);

public slots:
    void slot_message(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeOverActiveWindow();

    QGraphicsOpacityEffect* m_effect;
    QPropertyAnimation* m_fade;
};
