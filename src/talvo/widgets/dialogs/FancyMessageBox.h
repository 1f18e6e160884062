#pragma once

#include <QFontMetrics>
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

    // For a message that has to be read whole: the metrics of the font that draws it, and the widest text that the
    // screen it would show on now leaves room for. GUI thread only.
    static QFontMetrics metrics();
    static int room();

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
    // Over the window that the operator works in, as far as the screen lets it.
    void placeOverActiveWindow();

    QGraphicsOpacityEffect* m_effect;
    QPropertyAnimation* m_fade;
};
