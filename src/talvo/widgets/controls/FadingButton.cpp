/*
 * Animates the `fader` property, each change of which repaints the button.
 */
#include "FadingButton.h"

#include <QPropertyAnimation>

FadingButton::FadingButton(QWidget* parent)
    : QToolButton(parent)
    , m_animation(new QPropertyAnimation(this))
{
}

void FadingButton::setFader(float fader)
{
    m_fader = fader;
    update();
}

void FadingButton::fadeTo(float fader, int milliseconds)
{
    m_animation->stop();
    m_animation->setTargetObject(this);
    m_animation->setPropertyName("fader");
    m_animation->setDuration(milliseconds);
    // Starting from the present value lets a fade reversed halfway turn back without a jump.
    m_animation->setStartValue(m_fader);
    m_animation->setEndValue(fader);
    m_animation->start();
}
