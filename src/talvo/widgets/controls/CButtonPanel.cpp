/*
 * Shows picture buttons in a row and reports each activation as btnClicked(id). appendButton()
 * registers a button under its id in a QButtonGroup and inserts it ahead of the trailing stretch.
 * Mouse clicks arrive from the button's own btnClicked, keyboard clicks from the group, so one
 * click is not reported twice. The event filter fills the tip line from whatsThis().
 */
#include "CButtonPanel.h"

#include "CFunToolButton.h"
#include "CStyleManager.h"
#include "Form.h"

#include <QButtonGroup>
#include <QEvent>
#include <QImageReader>

namespace {

QString statePicture(const QString& imageName, const char* state)
{
    return CStyleManager::path(QStringLiteral("/buttons/%1_%2.png").arg(imageName, state));
}

} // namespace

// Shared by all panels, so chosen ids count on from 1 across the program. A caller's own id does
// not advance it.
int CButtonPanel::_index = 1;

CButtonPanel::CButtonPanel(QWidget* parent)
    : QWidget(parent)
    , m_buttons(new QButtonGroup(this))
    , m_row(form::row({form::stretch}, 10))
    , m_tip(form::make<QLabel>("ButtonPannelTip"))
    , m_box(form::make<QGroupBox>("ButtonPanelGroup"))
{
    setObjectName("ButtonPannel");
    m_row->setContentsMargins(0, 20, 0, 0);
    m_tip->setFixedHeight(30);
    form::fill(m_box, form::column({m_row, m_tip, form::stretch}, 0), 0);
    form::fill(this, form::row({m_box}), QMargins(30, 0, 20, 0));

    connect(m_buttons, &QButtonGroup::idClicked, this, &CButtonPanel::btnClicked); // from the keyboard
}

QSize CButtonPanel::pictureSize(const QString& imageName)
{
    // A missing or unreadable picture gives an invalid size, hence the fixed fallback of 140 x
    // 100.
    const QSize size = QImageReader(statePicture(imageName, "normal")).size();
    return size.isValid() ? size : QSize(140, 100);
}

int CButtonPanel::appendButton(const QString& caption, const QString& tip, const QIcon&, int id, const QSize& size,
                               const QString& imageName)
{
    if (id == -1)
        id = _index++;

    auto* button = new CFunToolButton(this, size);
    const QString pressed = statePicture(imageName, "press");
    // The pressed picture also serves as the hover picture.
    button->setConfigName(statePicture(imageName, "normal"), pressed, pressed, statePicture(imageName, "dis"),
                          !imageName.isEmpty());
    button->setIndex(id, caption);
    button->setIconSize(size);
    button->setFixedSize(size);
    button->setAccessibleName(caption);
    button->setWhatsThis(tip);
    button->installEventFilter(this);
    connect(button, &CFunToolButton::btnClicked, this, &CButtonPanel::btnClicked);

    m_buttons->addButton(button, id);
    m_row->insertWidget(m_row->count() - 1, button); // before the stretch
    return id;
}

void CButtonPanel::setButtonHiden(int id, bool hidden)
{
    // An unknown id finds null and is ignored.
    if (QAbstractButton* button = m_buttons->button(id))
        button->setHidden(hidden);
}

void CButtonPanel::setTitle(const QString& title)
{
    m_box->setTitle(title);
}

bool CButtonPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        m_tip->setText(static_cast<QWidget*>(watched)->whatsThis());
    else if (event->type() == QEvent::Leave)
        m_tip->clear();
    // Lets the event go on to the button, whose hover look depends on it.
    return false;
}
