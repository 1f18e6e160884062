// The page of tour projects: one card for each, and a button that adds one. The cards follow the facade's signals.
#pragma once

#include <QMap>
#include <QWidget>

class CTourNodeWidget;
class CTourProjectConfig;
class QGridLayout;
class QToolButton;
struct tagHalden_ProjectInfo;

class CTourConfigWidget : public QWidget {
    Q_OBJECT

public:
    explicit CTourConfigWidget(QWidget* parent = nullptr);

public slots:
    void onAddProject();
    void onEditProject(int id);
    void onRemoveProject(int id);

private:
    void onProjectAdded(const tagHalden_ProjectInfo& project);
    void onProjectEdited(const tagHalden_ProjectInfo& project);
    void onProjectRemoved(int id);
    void placeCards();

    QGridLayout* m_grid;
    QToolButton* m_addButton;
    QMap<int, CTourNodeWidget*> m_cards; // by project id
    CTourProjectConfig* m_editor = nullptr;
};
