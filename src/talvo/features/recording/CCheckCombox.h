#pragma once

#include <QComboBox>

// A combo box whose items carry a tick, shown as a picture before the text, and the device channel they stand for.
// A click on the picture ticks or unticks an item without closing the list. An item with the ids kAllId stands for
// every other item. The item data is "id:channel:tick".
class CCheckCombox : public QComboBox {
    Q_OBJECT

public:
    static constexpr long kAllId = -100;

    explicit CCheckCombox(QWidget* parent = nullptr);

    void appendItem(const QString& text, bool checked, long id, int channel);
    void updateIndexStatus(int index);

    static bool isAllItem(const QString& data);
    static bool isTicked(const QString& data);

signals:
    // The "All" item was ticked or unticked.
    void checkedStateChange(int index, bool checked);

public slots:
    void onCheckedStateChange(int index, bool checked);

public:
    void hidePopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setTick(int index, bool checked);
};
