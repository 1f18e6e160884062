#pragma once

#include "FadingButton.h"

#include <QLineEdit>

// A line edit that can refuse every focus but that of a click on it.
class HintLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit HintLineEdit(QWidget* parent = nullptr);

    bool refuseFocus() const { return m_refuseFocus; }
    void setRefuseFocus(bool refuse);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    const Qt::FocusPolicy m_defaultFocusPolicy;
    bool m_refuseFocus = false;
};

// A button that is only its icon, faded in and out.
class IconButton : public FadingButton {
    Q_OBJECT

public:
    explicit IconButton(QWidget* parent = nullptr);

    void animateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A search box whose clear button shows while there is text.
class FilterWidget : public QWidget {
    Q_OBJECT

public:
    enum LayoutMode { EditorAfterSpacer, EditorAlone };

    explicit FilterWidget(QWidget* parent = nullptr, LayoutMode mode = EditorAfterSpacer);

    QString text() const { return m_editor->text(); }
    void setText(const QString& text) { m_editor->setText(text); }
    bool refuseFocus() const { return m_editor->refuseFocus(); }
    void setRefuseFocus(bool refuse) { m_editor->setRefuseFocus(refuse); }
    void setFixedHeight(int height);

signals:
    // For the operator's edits and for reset(), not for setText().
    void filterChanged(const QString& text);

public slots:
    void reset();
    void checkButton(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HintLineEdit* m_editor;
    IconButton* m_clearButton;
    bool m_hasText = false;
};
