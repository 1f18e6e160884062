#pragma once

#include "Form.h"
#include "records/client/LogRecord.h"

#include <QDateTime>
#include <QWidget>

#include <vector>

class QDateTimeEdit;
class QStandardItemModel;

// What the two logs share: a span of time and further filters, a table of one page, and the buttons that turn it.
class LogTab : public QWidget {
    Q_OBJECT

public:
    struct Column {
        QString title;
        int share; // of the table's width
    };

protected:
    static constexpr int kFieldWidth = 220;

    explicit LogTab(QWidget* parent);

    // The filters stand under the times. Number and time come before the given columns.
    void setUp(const QString& beginLabel, const QString& endLabel, form::Items filters, std::vector<Column> columns);

    // Asks for a LogPage, the table being empty.
    virtual void query(int direction) = 0;

    QDateTime begin() const;
    QDateTime end() const;
    void appendRow(const tagHalden_LogInfo& record, const QStringList& cells);
    void onClearLogInfo();
    void enablePaging(bool previous, bool next);

    void resizeEvent(QResizeEvent* event) override;

signals:
    void spanChanged();

private:
    void onSearch();
    void showPage(int direction);

    QDateTimeEdit* m_begin;
    QDateTimeEdit* m_end;
    QToolButton* m_previous;
    QToolButton* m_next;
    QStandardItemModel* m_model;
    QTableView* m_table;
    std::vector<Column> m_columns;
};
