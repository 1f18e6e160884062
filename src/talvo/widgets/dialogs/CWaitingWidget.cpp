#include "CWaitingWidget.h"

#include "Form.h"
#include "WindowShape.h"

CWaitingWidget::CWaitingWidget(int seconds, const QString& content, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_totalSeconds(seconds)
    , m_secondsLeft(seconds)
    , m_content(form::label(content, "labelContent"))
    , m_time(form::label({}, "labelTime"))
{
    setObjectName("CWaitingWidget");
    m_content->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_content->setWordWrap(true);
    QToolButton* cancel = form::button(tr("Cancel"), "NormalFunctionToolButton");
    form::fill(this, form::column({
                         form::row({form::grow(m_content), m_time}),
                         form::row({form::stretch, cancel, form::stretch}),
                     }));
    showSeconds(seconds);
    resize(478, heightForWidth(478));
    centreOnDesktop(this);

    connect(cancel, &QToolButton::clicked, this, &CWaitingWidget::onCancel);
    connect(&m_timer, &QTimer::timeout, this, &CWaitingWidget::tick);
}

void CWaitingWidget::setContent(const QString& content)
{
    m_content->setText(content);
}

bool CWaitingWidget::start()
{
    m_secondsLeft = m_totalSeconds;
    showSeconds(m_secondsLeft);
    m_timer.start(std::chrono::seconds(1));
    return true;
}

bool CWaitingWidget::stop()
{
    m_timer.stop();
    m_secondsLeft = 0;
    return true;
}

void CWaitingWidget::reject()
{
    stop();
    QDialog::reject();
}

void CWaitingWidget::onCancel()
{
    reject();
}

void CWaitingWidget::tick()
{
    showSeconds(--m_secondsLeft);
    if (m_secondsLeft > 0)
        return;
    m_timer.stop();
    hide();
    emit sig_timeout();
}

void CWaitingWidget::showSeconds(int seconds)
{
    m_time->setText(QString("%1(%2)").arg(std::max(seconds, 0)).arg(tr("Seconds")));
}
