#pragma once

#include "CDropWidget.h"
#include "PanelType.h"

#include <QIcon>
#include <QMap>

class CButtonPanel;

// The home page: the program's functions as picture buttons in three panels.
class CHomeWidget : public CDropWidget {
    Q_OBJECT

public:
    explicit CHomeWidget(QWidget* parent = nullptr);

    // The button's id, or -1 for a panel that the home page does not have.
    int appendButton(PanelType type, const QString& caption, const QString& tip, const QIcon& icon, int id,
                     const QString& imageName);

public slots:
    void onFuctionSelected(int id);

signals:
    void selectedFuction(int functionWidget);

private:
    CButtonPanel* addPanel(PanelType type, const QString& title);

    QMap<PanelType, CButtonPanel*> m_panels;
};
