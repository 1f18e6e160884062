#pragma once

#include <QString>
#include <QTest>

#include <chrono>
#include <limits>
#include <ostream>

// For a wait that a busy computer may stretch as far as it likes: only the test's time limit in CTest ends it.
constexpr std::chrono::milliseconds kUntilTheTestTimesOut{std::numeric_limits<int>::max()};

// Runs the event loop until the condition holds. The limit is generous, as it is only reached by a failing test.
template <typename Condition>
[[nodiscard]] bool waitUntil(Condition&& condition, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    return QTest::qWaitFor([&condition] { return static_cast<bool>(condition()); }, static_cast<int>(limit.count()));
}

// Lets GoogleTest show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
