/*
 * Asks the operator through one of two boxes. question(), warning() and information() go through
 * ask(), which runs a QMessageBox, while showOldMessageBox() runs an instance of this class. An
 * instance is two windows: the half transparent dialog as the layer, and m_box with the texts and
 * buttons. Showing, centring and hiding m_box therefore hang on the dialog's own events and on the
 * methods that end it. Added buttons are numbered from 0 in either box, and -1 stands for no
 * answer.
 */
#include "CMessageBox.h"

#include "CMainIni.h"
#include "CStyleManager.h"
#include "Form.h"
#include "WindowShape.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr int kNoAnswer = -1;

// Empty texts drop out and later ones move up: with "Yes", "" and "No" the answer for "No" is 1,
// not 2. Default and escape numbers count in this shortened list as well.
QStringList buttonTexts(const QString& first, const QString& second, const QString& third)
{
    QStringList texts{first.isEmpty() ? QDialogButtonBox::tr("OK") : first, second, third};
    texts.removeAll({});
    return texts;
}

int ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text, const QStringList& texts,
        int defaultButton, int escapeButton)
{
    // On the heap: the parent may be destroyed, and the box with it, while the question is open.
    const QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::NoButton, parent);
    QList<QPushButton*> buttons;
    for (const QString& buttonText : texts)
        buttons.append(box->addButton(buttonText, QMessageBox::ActionRole));
    // value() gives null for a number outside the list, such as -1, and Qt then looks for a button
    // itself. For escape it takes a lone button; among several of ActionRole it finds none, and
    // the Escape key does not close the box.
    box->setDefaultButton(buttons.value(defaultButton));
    box->setEscapeButton(buttons.value(escapeButton));

    box->exec();
    if (!box)
        return kNoAnswer;
    // Without a clicked button indexOf() looks for null and gives -1, the same as kNoAnswer.
    const int answer = buttons.indexOf(qobject_cast<QPushButton*>(box->clickedButton()));
    delete box;
    return answer;
}

// geometry() would not do for a child widget, as it is relative to the parent.
QRect screenGeometry(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

} // namespace

bool CMessageBox::confirm(QWidget* parent, const QString& text)
{
    return question(parent, tr("Prompt"), text, tr("Yes"), tr("No")) == 0;
}

int CMessageBox::question(QWidget* parent, const QString& title, const QString& text, const QString& button0Text,
                          const QString& button1Text, const QString& button2Text, int defaultButtonNumber,
                          int escapeButtonNumber, bool)
{
    const QStringList texts = buttonTexts(button0Text, button1Text, button2Text);
    return ask(parent, QMessageBox::Question, title, text, texts, defaultButtonNumber, escapeButtonNumber);
}

int CMessageBox::warning(QWidget* parent, const QString& title, const QString& text, const QString& button0Text,
                         const QString& button1Text, const QString& button2Text, int defaultButtonNumber,
                         int escapeButtonNumber, bool)
{
    const QStringList texts = buttonTexts(button0Text, button1Text, button2Text);
    return ask(parent, QMessageBox::Warning, title, text, texts, defaultButtonNumber, escapeButtonNumber);
}

int CMessageBox::information(QWidget* parent, const QString& title, const QString& text, const QString& button0Text,
                             const QString& button1Text, const QString& button2Text, int defaultButtonNumber,
                             int escapeButtonNumber, bool)
{
    const QStringList texts = buttonTexts(button0Text, button1Text, button2Text);
    return ask(parent, QMessageBox::Information, title, text, texts, defaultButtonNumber, escapeButtonNumber);
}

int CMessageBox::showOldMessageBox(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                   const QString& button0Text, const QString& button1Text, const QString& button2Text,
                                   int, int, bool centre)
{
    CMessageBox box(icon, title, text, QDialogButtonBox::NoButton, parent, centre);
    for (const QString& buttonText : buttonTexts(button0Text, button1Text, button2Text))
        box.addButton(buttonText, ActionRole);
    // No standard buttons are set, so this is the position of the clicked text among the added
    // ones, or -1 after reject().
    return box.exec();
}

CMessageBox::CMessageBox(QWidget* parent)
    : QDialog(parent)
{
    init({}, {});
    if (parent)
        setGeometry(screenGeometry(parent));
}

CMessageBox::CMessageBox(Icon icon, const QString& title, const QString& text, int buttons, QWidget* parent,
                         bool centre)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    init(title, text);
    setIcon(icon);
    m_buttonBox->setStandardButtons(QDialogButtonBox::StandardButtons(buttons));

    // Not centred, the dialog covers the parent as a layer and resizeEvent() puts m_box in the
    // middle. Otherwise the dialog itself shrinks to the size of m_box.
    if (parent && !centre) {
        setGeometry(screenGeometry(parent));
        return;
    }
    // The hint may be narrower than the minimum width: a hint of 180 x 90 becomes 250 x 90.
    resize(m_box->sizeHint().expandedTo(m_box->minimumSize()));
    if (parent)
        centreOn(this, screenGeometry(parent));
    else
        centreOnDesktop(this);
}

void CMessageBox::init(const QString& title, const QString& text)
{
    // A window of its own, so the opacity set on the dialog below does not reach it. In return Qt
    // does not hide it along with its parent; reject() and onButtonClicked() have to.
    m_box = form::make<QFrame>("CMessageBox", this, Qt::Window | Qt::FramelessWindowHint);
    m_box->setMinimumWidth(250);
    m_box->installEventFilter(this);

    m_textLabel = form::label({}, "qt_msgbox_label");
    m_textLabel->setOpenExternalLinks(true);
    m_textLabel->setContentsMargins(2, 0, 30, 0);
    m_textLabel->setIndent(9);

    m_iconLabel = form::label({}, "msgboxex_icon_label");
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_buttonBox = form::make<QDialogButtonBox>("msgbox_buttonbox");
    m_buttonBox->setCenterButtons(true);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &CMessageBox::onButtonClicked);

    form::fill(m_box, form::rows({
                          {form::align(m_iconLabel, Qt::AlignTop), m_textLabel},
                          {form::stretch},
                          {form::separator()},
                          {m_buttonBox},
                      }));

    setWindowTitle(title);
    setText(text);
    setModal(true);
    setWindowOpacity(0.5);
}

void CMessageBox::setIcon(Icon icon)
{
    static const QMap<Icon, QString> kPictures{
        {Information, "/icons/information.png"},
        {Warning, "/icons/warning.png"},
        {Question, "/icons/question.png"},
    };
    // An icon missing from the table leaves the label as it is.
    if (kPictures.contains(icon))
        setIconPixmap(CStyleManager::pixmap(kPictures[icon]));
}

void CMessageBox::setIconPixmap(const QPixmap& pixmap)
{
    m_iconLabel->setPixmap(pixmap);
}

void CMessageBox::setText(const QString& text)
{
    const Qt::TextFormat format = m_textLabel->textFormat();
    m_textLabel->setText(text);
    // Only rich text wraps; plain text keeps to its own line breaks, and the label asks for the
    // width it needs.
    m_textLabel->setWordWrap(format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)));
}

void CMessageBox::addButton(QAbstractButton* button, ButtonRole role)
{
    if (!button)
        return;
    // Taken out first, so a button added again is listed once, at the end, and no duplicate shifts
    // the return codes.
    removeButton(button);
    m_buttonBox->addButton(button, QDialogButtonBox::ButtonRole(role));
    m_customButtons.append(button);
}

QPushButton* CMessageBox::addButton(const QString& text, ButtonRole role)
{
    auto* button = form::make<QPushButton>("PushButtonMessage", text);
    addButton(button, role);
    return button;
}

void CMessageBox::removeButton(QAbstractButton* button)
{
    m_customButtons.removeAll(button);
    m_buttonBox->removeButton(button);
}

// standardButton() answers NoButton for an added button, and then its position counts: a standard
// Ok gives 0x400, the second added button gives 1.
int CMessageBox::execReturnCode(QAbstractButton* button) const
{
    const int standardCode = m_buttonBox->standardButton(button);
    return standardCode != QDialogButtonBox::NoButton ? standardCode : m_customButtons.indexOf(button);
}

void CMessageBox::reject()
{
    // QDialog::Rejected is 0, which callers would read as a click on the first button.
    m_box->hide();
    done(kNoAnswer);
}

void CMessageBox::onButtonClicked(QAbstractButton* button)
{
    m_box->hide();
    // Stored before done() ends exec(), so that the caller can read clickedButton() afterwards.
    m_clickedButton = button;
    done(execReturnCode(button));
}

// m_box is a plain QFrame, so its background and mask are made here. The painter is gone before
// the event goes on to the frame, which then draws over this fill.
bool CMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::Paint) {
        const int radius = CMainIni::currentBoxDialogTitleArcR();
        QPainter painter(m_box);
        painter.setPen(CStyleManager::color(SkinColor::Border));
        painter.setBrush(CStyleManager::color(SkinColor::MessageBoxBack));
        painter.drawRoundedRect(m_box->rect().adjusted(1, 1, -1, -1), radius, radius);
    } else if (watched == m_box && event->type() == QEvent::Resize) {
        setRoundedMask(m_box, CMainIni::currentBoxDialogTitleArcR());
    }
    return QDialog::eventFilter(watched, event);
}

void CMessageBox::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), CStyleManager::color(SkinColor::MessageBoxBack));
}

void CMessageBox::resizeEvent(QResizeEvent*)
{
    m_box->adjustSize();
    centreOn(m_box, geometry());
}

void CMessageBox::showEvent(QShowEvent*)
{
    // On the first show the pending resize event comes before this one, so m_box appears already
    // centred.
    m_box->show();
}
