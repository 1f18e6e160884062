#pragma once

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QPushButton;

// Questions to the operator. The everyday statics show Qt's message box; an instance is a frameless box that
// floats over a layer dimming its parent.
class CMessageBox : public QDialog {
    Q_OBJECT

public:
    enum Icon { NoIcon, Information, Warning, Critical, Question };
    enum ButtonRole {
        InvalidRole = -1,
        AcceptRole,
        RejectRole,
        DestructiveRole,
        ActionRole,
        HelpRole,
        YesRole,
        NoRole,
        ResetRole,
        ApplyRole
    };

    // "Prompt", the question, "Yes" and "No"; true for "Yes".
    static bool confirm(QWidget* parent, const QString& text);

    // These answer the number of the clicked button, from 0. An empty first text gives "OK", any other no button.
    static int question(QWidget* parent, const QString& title, const QString& text, const QString& button0Text = {},
                        const QString& button1Text = {}, const QString& button2Text = {}, int defaultButtonNumber = 0,
                        int escapeButtonNumber = -1, bool centre = false);
    static int warning(QWidget* parent, const QString& title, const QString& text, const QString& button0Text = {},
                       const QString& button1Text = {}, const QString& button2Text = {}, int defaultButtonNumber = 0,
                       int escapeButtonNumber = -1, bool centre = false);
    static int information(QWidget* parent, const QString& title, const QString& text, const QString& button0Text = {},
                           const QString& button1Text = {}, const QString& button2Text = {},
                           int defaultButtonNumber = 0, int escapeButtonNumber = -1, bool centre = false);
    static int showOldMessageBox(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                 const QString& button0Text, const QString& button1Text, const QString& button2Text,
                                 int defaultButtonNumber, int escapeButtonNumber, bool centre);

    explicit CMessageBox(QWidget* parent);
    // `buttons` holds QDialogButtonBox::StandardButton flags.
    CMessageBox(Icon icon, const QString& title, const QString& text, int buttons, QWidget* parent, bool centre);

    void setIcon(Icon icon);
    void setIconPixmap(const QPixmap& pixmap);
    void setText(const QString& text);

    void addButton(QAbstractButton* button, ButtonRole role);
    QPushButton* addButton(const QString& text, ButtonRole role);
    void removeButton(QAbstractButton* button);

    QAbstractButton* clickedButton() const { return m_clickedButton; }
    // A standard button's code, else its position among the added buttons, else -1.
    int execReturnCode(QAbstractButton* button) const;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void init(const QString& title, const QString& text);
    void onButtonClicked(QAbstractButton* button);

    QFrame* m_box = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QList<QAbstractButton*> m_customButtons;
    QAbstractButton* m_clickedButton = nullptr;
};
