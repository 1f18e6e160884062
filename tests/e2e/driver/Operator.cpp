/*
 * Works the program with real mouse and keyboard input, and learns what it shows from a JSON
 * report read from a local socket. Each look connects anew through survey() to the process in
 * m_pid, which start() or followRestart() must have set, and a Where picks the things wanted from
 * the report. Actions first find their target there, then hand its place on the desktop to the
 * Desktop. Waiting goes through waitFor(), which polls and finally throws with a screenshot and
 * the end of the log.
 */
#include "Operator.h"

#include "Paths.h"
#include "Waiting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSettings>
#include <QStyleHints>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Limits each waitFor(), and each single wait for data from the probe.
constexpr auto kPatience = 60s;

QString sitePath()
{
    return Paths::inHome("site.ini");
}

QString logPath()
{
    return Paths::inHome("debug.log");
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// An ended process that nobody has collected has no command line.
bool isAlive(qint64 pid)
{
    // A pid that no longer exists gives the same answer, since contentsOf() returns nothing for a
    // file it cannot open.
    return !contentsOf(QStringLiteral("/proc/%1/cmdline").arg(pid)).isEmpty();
}

int colourCount(const QImage& picture)
{
    QSet<QRgb> colours;
    // Looks at every fourth pixel in both directions, a sixteenth of the picture, to keep polling
    // cheap.
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    }
    return colours.size();
}

} // namespace

Operator::Operator()
{
    QFile::copy(TALVO_EXAMPLE_SITE, sitePath());

    m_environment.insert("TALVO_SITE", sitePath());
    m_environment.insert("QT_PLUGIN_PATH", QCoreApplication::applicationDirPath() + "/plugins");
    // The path after the colon is the base of the socket names: survey() and instances() look for
    // it with a dot and the pid added.
    m_environment.insert("QT_QPA_GENERIC_PLUGINS", "screenprobe:" + Paths::inHome("probe"));
    // warnings() relies on each message starting with its type and a colon.
    m_environment.insert("QT_MESSAGE_PATTERN", "%{type}: %{message} (%{file}:%{line})");
    m_environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    m_environment.insert("LANG", "C.UTF-8");
}

Operator::~Operator()
{
    // Goes by the sockets and not by m_program, so a successor that the program started itself is
    // killed too.
    for (const qint64 pid : instances())
        kill(static_cast<pid_t>(pid), SIGKILL);
}

void Operator::setSiteKey(const QString& key, const QVariant& value)
{
    QSettings site(sitePath(), QSettings::IniFormat);
    // An invalid QVariant removes the key. The change is written at the latest when site is
    // destroyed, so it is in the file on return.
    if (value.isValid())
        site.setValue(key, value);
    else
        site.remove(key);
}

void Operator::start(const QString& program)
{
    // What it writes goes to the end of its log.
    m_program.emplace(QStringList{program.isEmpty() ? Paths::inProgramFolder("Talvo") : program}, m_environment,
                      logPath());
    // Must come before find(), which asks the process in m_pid.
    m_pid = m_program->pid();
    find("CLoginDlg");
}

void Operator::logIn(const QString& user, const QString& password)
{
    fill(Where("LoginLineEdit").nth(0), user);
    fill(Where("LoginLineEdit").nth(1), password);
    desktop.press("Return");
    find("CHomeWidget");
    waitUntilGone("QSplashScreen");
}

void Operator::openPage(const QString& title)
{
    // Going home first makes this work from whichever page is open. The home widget's
    // disappearance then shows that the page has taken its place.
    click(Where("Home").in("CMainTabBar"));
    click(Where(title).ofKind("CFunToolButton").in("CHomeWidget"));
    waitUntilGone("CHomeWidget");
}

std::chrono::milliseconds Operator::quit()
{
    click(Where("QLabel").in("CMainTabBar")); // the logo, to give the main window the keyboard
    desktop.press("alt+F4");
    click("Yes");
    QElapsedTimer sinceYes;
    sinceYes.start();
    waitForEnd();
    return std::chrono::milliseconds(sinceYes.elapsed());
}

void Operator::followRestart()
{
    // The old process must be gone first, or instances() could still list it and m_pid would be
    // set to it again.
    waitForEnd();
    waitFor("the program to start again", [this] { return !instances().isEmpty(); });
    m_pid = instances().first();
}

int Operator::waitForExit()
{
    // After followRestart(), m_pid and m_program stand for different processes, and both must have
    // ended.
    waitFor("the program to end", [this] { return !isAlive(m_pid) && !(m_program && m_program->isRunning()); });
    return m_program ? m_program->exitCode().value_or(-1) : -1;
}

void Operator::waitForEnd()
{
    if (const int code = waitForExit(); code != 0)
        giveUp(QStringLiteral("a clean end, but the exit code is %1").arg(code));
}

QList<qint64> Operator::instances() const
{
    QList<qint64> running;
    // Sockets are listed only with QDir::System. The suffix is the pid, 1234 for probe.1234, and a
    // socket left by a dead process is passed over.
    for (const QFileInfo& socket : QDir(Paths::home()).entryInfoList({"probe.*"}, QDir::System)) {
        if (isAlive(socket.suffix().toLongLong()))
            running.append(socket.suffix().toLongLong());
    }
    return running;
}

QStringList Operator::warnings() const
{
    // Qt's X11 layer asks for the place of dialogs that it has destroyed itself, and reports the server's answer.
    const QRegularExpression ours("^(warning|critical|fatal): (?!QXcbConnection: XCB error: 3 )");
    return QString(contentsOf(logPath())).split('\n').filter(ours);
}

QList<Thing> Operator::survey() const
{
    QLocalSocket probe;
    probe.connectToServer(Paths::inHome(QStringLiteral("probe.%1").arg(m_pid)));
    if (!probe.isOpen())
        return {}; // it is still starting
    // The report is one line of JSON, which may arrive in pieces. If the wait fails, the
    // unfinished line does not parse and the result is an empty list.
    while (!probe.canReadLine() && probe.waitForReadyRead(std::chrono::milliseconds(kPatience).count())) {
    }

    QList<Thing> things;
    const QJsonArray report = QJsonDocument::fromJson(probe.readLine()).array();
    for (const QJsonValue& thing : report)
        things.append(Thing::fromJson(thing.toObject()));
    return things;
}

QList<Thing> Operator::findAll(const Where& where) const
{
    return where.select(survey());
}

Thing Operator::find(const Where& where) const
{
    QList<Thing> found;
    // Keeps the result of the poll that succeeded; a second look might find the thing gone.
    waitFor(where.describe(), [&] { return !(found = findAll(where)).isEmpty(); });
    return found.first();
}

// A window that has just opened may still be moved by the window manager, and a layout may still be settling.
Thing Operator::findUsable(const Where& where) const
{
    Thing thing;
    waitFor(where.describe() + " to be usable", [&] {
        QTest::qWait(80);
        // Swaps in the new sighting and compares it with the previous one. Tops of 100, 140 and
        // 140 pass at the third look. A thing not found is a default Thing, which is not enabled
        // and so never passes.
        const QRect before = std::exchange(thing, findAll(where).value(0)).area;
        return thing.enabled && thing.area == before;
    });
    return thing;
}

void Operator::waitUntilGone(const Where& where) const
{
    waitFor(where.describe() + " to go", [&] { return !sees(where); });
}

void Operator::waitFor(const QString& what, const std::function<bool()>& condition) const
{
    // The condition is checked before the deadline, so it is tried at least once and again after
    // the last pause.
    for (const QDeadlineTimer deadline(kPatience); !condition(); QTest::qWait(40)) {
        if (deadline.hasExpired())
            giveUp(what);
    }
}

void Operator::giveUp(const QString& what) const
{
    // Named after the running test, so this may only be reached while one runs:
    // current_test_info() is null otherwise.
    const QString picture =
        QStringLiteral("%1/%2.png")
            .arg(QCoreApplication::applicationDirPath(), testing::UnitTest::GetInstance()->current_test_info()->name());
    desktop.look().save(picture);
    throw std::runtime_error(QStringLiteral("Waited in vain for %1. The screen: %2. The end of the log:\n%3")
                                 .arg(what, picture, contentsOf(logPath()).right(6000))
                                 .toStdString());
}

void Operator::click(const Where& where, Qt::MouseButton button)
{
    desktop.click(findUsable(where).area.center(), button);
}

void Operator::doubleClick(const Where& where)
{
    desktop.click(findUsable(where).area.center(), Qt::LeftButton, 2);
}

void Operator::tick(const Where& where)
{
    const Thing box = findUsable(where);
    // A click on a checked box would uncheck it. The click goes near the left edge, where the box
    // is drawn: in a cell from x 200 to 499 it lands at 210, while the centre would be 349.
    if (!box.checked)
        desktop.click({box.area.left() + 10, box.area.center().y()});
    waitFor(where.describe() + " to be checked", [&] { return findAll(where).value(0).checked; });
}

// The window manager holds a click until it has seen it, while keys pass at once: keys typed before the field has
// the keyboard go wherever it was. So the keys wait for the field to have it, and the next action for them to arrive.
void Operator::fill(const Where& field, const QString& text)
{
    const Thing target = findUsable(field);
    // Looks for the same field again by kind, name and area. The text is left out because it
    // changes during typing.
    const auto now = [&]() -> std::optional<Thing> {
        for (const Thing& thing : survey()) {
            if (thing.kind == target.kind && thing.name == target.name && thing.area == target.area)
                return thing;
        }
        return std::nullopt;
    };
    desktop.click(target.area.center());
    waitFor(field.describe() + " to have the keyboard", [&] { return now().value_or(Thing()).focused; });
    desktop.press("ctrl+a");
    desktop.press("BackSpace");
    desktop.type(text);
    waitFor(QStringLiteral("%1 to show \"%2\"").arg(field.describe(), text), [&] {
        const std::optional<Thing> shown = now();
        return shown && shown->text == text;
    });
}

void Operator::choose(const Where& comboBox, const QString& entry)
{
    click(comboBox);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval()); // a list ignores a click that comes sooner
    // The combo box may show the same text as the entry, so the search is confined to cells of the
    // opened list.
    click(Where(entry).ofKind("cell").in("QComboBoxPrivateContainer"));
    waitUntilGone("QComboBoxPrivateContainer");
}

void Operator::waitForVideo(const QRect& area) const
{
    // With one pixel in sixteen sampled, an area of 80 x 80 gives only 400 colours at most and can
    // never pass.
    constexpr int kFewestColours = 600; // an idle pane's logo and text have far fewer
    QImage last;
    int changes = 0;
    waitFor("moving video", [&] {
        const QImage now = desktop.look(area);
        // A plain picture starts the count again, while a repeated one leaves it as it is. The
        // first detailed picture differs from the empty last and counts: A, A, B, C, D gives 1, 1,
        // 2, 3, 4 and ends the wait.
        if (colourCount(now) < kFewestColours)
            changes = 0;
        else if (now != last)
            ++changes;
        last = now;
        return changes >= 4;
    });
}
