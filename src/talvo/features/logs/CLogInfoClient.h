#pragma once

#include "LogTab.h"

// The client's own log of operations.
class CLogInfoClient : public LogTab {
    Q_OBJECT

public:
    explicit CLogInfoClient(QWidget* parent = nullptr);

private:
    void query(int direction) override;
    void onQueryLogInfoResult(const Halden_LogInfo& record);
    void ongetQueryLogInfoNumResult(int page, int count);

    QComboBox* m_type;
    QComboBox* m_subType;
};
