#pragma once

#include <QWidget>

// A form for the address and account of a cloud server. It has no tab, and nothing reads its fields.
class CMyCloudWidget : public QWidget {
    Q_OBJECT

public:
    explicit CMyCloudWidget(QWidget* parent = nullptr);
};
