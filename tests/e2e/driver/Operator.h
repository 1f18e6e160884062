#pragma once

#include "Desktop.h"
#include "Helper.h"
#include "Thing.h"

#include <chrono>
#include <functional>
#include <optional>

// Starts the real program and works it from outside, by mouse and keyboard. Each action waits for its target, and
// throws when that does not appear; a picture of the screen is then left beside the test program.
class Operator {
public:
    Operator();
    ~Operator();

    // The simulated site: a copy of the example, which a test may change while the program runs.
    void setSiteKey(const QString& key, const QVariant& value);

    void start(const QString& program = {}); // the build's own when none is named
    void logIn(const QString& user = "admin", const QString& password = {});
    void openPage(const QString& title);
    // Closes the main window and confirms. Answers how long the process took to end after that.
    std::chrono::milliseconds quit();
    // For a program that has been told to restart: waits for its end, and goes on with its successor.
    void followRestart();
    // Waits for the program to end by itself. Answers its exit code, or -1 when it crashed.
    int waitForExit();

    QList<qint64> instances() const;
    // What the program has written to its debug log at the level of a warning or above.
    QStringList warnings() const;

    QList<Thing> findAll(const Where& where) const;
    bool sees(const Where& where) const { return !findAll(where).isEmpty(); }
    Thing find(const Where& where) const;
    void waitUntilGone(const Where& where) const;
    void waitFor(const QString& what, const std::function<bool()>& condition) const;

    void click(const Where& where, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const Where& where);
    void tick(const Where& where); // makes sure that a check box, or a cell with one, is checked
    void fill(const Where& field, const QString& text);
    void choose(const Where& comboBox, const QString& entry);

    // Waits until that part of the screen shows video: a picture with detail that keeps changing.
    void waitForVideo(const QRect& area) const;

    Desktop desktop;

private:
    QList<Thing> survey() const;
    Thing findUsable(const Where& where) const;
    void waitForEnd();
    [[noreturn]] void giveUp(const QString& what) const;

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::optional<RunningHelper> m_program;
    qint64 m_pid = 0;
};
