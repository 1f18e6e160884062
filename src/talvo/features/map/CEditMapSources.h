#pragma once

#include "CBoxDialog.h"

class QLineEdit;

// Asks for the picture and the name of a new map.
class CEditMapSources : public CBoxDialog {
    Q_OBJECT

public:
    explicit CEditMapSources(QWidget* parent = nullptr);

    // The file dialog for a map's picture; empty when it is cancelled.
    static QString choosePicture(QWidget* parent);

    void setFile(const QString& path);

    // Lets the operator choose a picture and then runs the dialog on it, unless none was chosen.
    void browseAndExec();

signals:
    void addMap(const QString& path, const QString& name);

private:
    void on_ok_clicked();

    QLineEdit* m_path;
    QLineEdit* m_name;
};
