#pragma once

#include <QDialog>

#include <memory>

struct Ui_CLoginDlg;

// Logs the operator in before the main window exists, and remembers the login when asked to.
class CLoginDlg : public QDialog {
    Q_OBJECT

public:
    explicit CLoginDlg(QWidget* parent = nullptr);
    ~CLoginDlg() override;

    void setAcceptBtnName(const QString& text);
    void setDialogTitle(const QString& title);

public slots:
    // True when a user is logged in now. On a dialog that is not shown this is the automatic login: it uses the
    // saved account and stores nothing.
    bool onAccept();
    void onCancel();
    void onAccountTypeChanged(int index);
    void onClickedShowPassword(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillFromSavedLogin();
    void offerAccountKinds(int savedKind);
    void rememberLogin(int accountKind);
    void fadeIn();

    std::unique_ptr<Ui_CLoginDlg> m_ui;
};
