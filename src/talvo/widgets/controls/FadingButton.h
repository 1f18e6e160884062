#pragma once

#include <QToolButton>

class QPropertyAnimation;

// A tool button with an animated value from 0 to 1, for subclasses to paint by.
class FadingButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    explicit FadingButton(QWidget* parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float fader);

protected:
    void fadeTo(float fader, int milliseconds);

private:
    QPropertyAnimation* m_animation;
    float m_fader = 0;
};
