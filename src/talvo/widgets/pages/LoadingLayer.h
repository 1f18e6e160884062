#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class QVBoxLayout;

// Covers its host with a spinner. The spinner turns only while it can be seen.
class LoadingLayer : public QWidget {
    Q_OBJECT

public:
    LoadingLayer(QWidget* host, const QString& animation, int spinnerSize);

    QLabel* spinner() const { return m_spinner; }
    void addBelowSpinner(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVBoxLayout* m_layout;
    QLabel* m_spinner;
    QMovie* m_movie;
};
