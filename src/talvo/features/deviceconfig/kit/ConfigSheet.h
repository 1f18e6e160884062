#pragma once

#include <QWidget>

class CConfigPageBase;
class QLabel;
class QToolButton;

// What a button of the menu opens: a title, a page and the row of Apply, OK and Cancel. The row lies outside the page,
// so that Cancel works while the page waits for its device.
class ConfigSheet : public QWidget {
    Q_OBJECT

public:
    explicit ConfigSheet(CConfigPageBase* page, QWidget* parent = nullptr);

    void setTitle(const QString& title, const QString& subject);
    // Null when there is none.
    virtual CConfigPageBase* currentPage() const { return m_page; }
    // Its pages made so far, shown or not.
    virtual QList<CConfigPageBase*> pages() const;
    // The pages that hold edits not saved yet, the shown one first.
    QList<CConfigPageBase*> editedPages() const;
    // Brings one of its pages forward.
    virtual void showPage(CConfigPageBase*) {}
    // Cancel: what the pages hold unsaved is read anew when they are next shown.
    virtual void dropEdits();

public slots:
    void onApply();
    // Stays when the page refuses its input.
    virtual void onOk();
    void onCancel();

signals:
    void returnToMainPanel();

protected:
    struct Content {
        QWidget* widget;
    };

    ConfigSheet(Content content, QWidget* parent);

    // Lets the page scroll when the window is too small for it.
    static QWidget* scrolling(QWidget* page);
    void follow(const CConfigPageBase* page);
    void updateButtons();

private:
    CConfigPageBase* m_page = nullptr;
    QLabel* m_title;
    QLabel* m_subject;
    QToolButton* m_apply;
    QToolButton* m_ok;
};
