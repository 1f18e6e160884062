#pragma once

#include <QDialog>

// Asks what to do next with a recording of which a stretch has been downloaded.
class CDownloadByTimeFinishedDialog : public QDialog {
    Q_OBJECT

public:
    enum ClickType { Closed, OpenFilePath, ContinueDownload, Cancelled };

    explicit CDownloadByTimeFinishedDialog(QWidget* parent);

    ClickType GetClickType() const { return m_clickType; }

private:
    QWidget* choice(const QString& text, ClickType type);

    ClickType m_clickType = Closed;
};
