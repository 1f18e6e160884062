// The card of one tour project: its name and stay time above a sketch of its split.
#pragma once

#include <QToolButton>

class QLabel;
struct tagHalden_ProjectInfo;

// The sketch, which is also the button that opens the project.
class CTourNodeWnd : public QToolButton {
    Q_OBJECT

public:
    explicit CTourNodeWnd(QWidget* parent);

    void setWindowMode(int count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_windowCount = 4;
};

class CTourNodeWidget : public QWidget {
    Q_OBJECT

public:
    explicit CTourNodeWidget(QWidget* parent);

    void init(const tagHalden_ProjectInfo& project);

signals:
    void edit(int projectId);
    void remove(int projectId);

private:
    void onClose() { emit remove(m_projectId); }
    void onEdit() { emit edit(m_projectId); }

    QLabel* m_name;
    CTourNodeWnd* m_preview;
    int m_projectId = -1;
};
