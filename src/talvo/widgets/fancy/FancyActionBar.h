#pragma once

#include "FadingButton.h"

class QHBoxLayout;

// A large button for its default action, with a highlight that fades in under the mouse. An action whose property
// "titledAction" is true may have a "heading" above the icon and a "subtitle" below it.
class FancyToolButton : public FadingButton {
    Q_OBJECT

public:
    explicit FancyToolButton(QWidget* parent = nullptr);

    // From now on the button no longer follows its action's visibility.
    void forceVisible(bool visible);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {8, 8}; }

public slots:
    void actionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isTitled() const;
    QString title(const char* property) const;
    QFont titleFont(bool bold) const;
    void paintHighlight(QPainter& painter) const;
    void paintTitle(QPainter& painter, const QString& text, const QRect& line, bool shadowOnly) const;

    bool m_visibilityForced = false;
};

// A row of FancyToolButtons.
class FancyActionBar : public QWidget {
    Q_OBJECT

public:
    explicit FancyActionBar(QWidget* parent = nullptr);

    void insertAction(int index, QAction* action);
    void addProjectSelector(QAction* action);
    QHBoxLayout* actionsLayout() const { return m_actionsLayout; }

    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QHBoxLayout* m_actionsLayout;
};
