#pragma once

#include <QDateTime>
#include <QFrame>

#include <optional>

class CTimeAxle;
class CTimePanelItem;
class QMouseEvent;
class QTreeWidget;

// Named rows of bars under one day's time axis. Dragging pans it, the wheel zooms it, and a click on a row chooses a
// time. It knows nothing of recordings. A row that does not exist is ignored.
class CTimePanel : public QFrame {
    Q_OBJECT

public:
    explicit CTimePanel(QWidget* parent);

    // A null name numbers the row.
    void addItem(const QString& name = {});
    void setItems(int count);
    int itemCount() const { return m_rows.size(); }
    int currentIndex() const;
    // Shown after the row's name.
    void setItemExtentText(int row, const QString& text);
    void setItemTextWidth(int width);

    void setDate(QDate date);
    // Pixels count from the left edge of the axis and the rows.
    QDateTime pixelToTime(int x) const;
    int timeToPixel(const QDateTime& time) const;

public slots:
    // Any index that is no row's clears all of them, and their labels too.
    void clear(int index = -1);
    void addTime(int nIndex, const QDateTime& nStart, const QDateTime& nEnd, const QColor& color);
    void addHighlight(int nIndex, const QDateTime& nStart, const QDateTime& nEnd);
    void clearHighlight(int nIndex);
    void setCurrentTime(int nIndex, const QDateTime& nTime);
    void setCurrentRow(int row);

signals:
    void currentTimeChanged(int row, const QDateTime& time);
    void currentRowChanged(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();
    void onPointer(QObject* watched, const QMouseEvent& event);
    void setHover(std::optional<int> x);

    CTimeAxle* m_axle;
    QTreeWidget* m_list;
    QWidget* m_hoverLine;
    QList<CTimePanelItem*> m_rows;
    QStringList m_names;
    std::optional<int> m_hoverX;
    int m_pressX = 0;
    int m_lastX = 0;
};
