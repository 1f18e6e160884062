#pragma once

#include <QWidget>

// A strip of small buttons for a table cell.
class CItemOperationWidget : public QWidget {
    Q_OBJECT

public:
    explicit CItemOperationWidget(QWidget* parent = nullptr);

    void appendSubWidget(QWidget* widget, int id = -1);
    int id() const { return m_id; } // the one given with the last widget

private:
    int m_id = -1;
};
