/*
 * Records the signals that an object's own class declares, as lines of text in the order of
 * emission. The constructor gives each signal a QSignalSpy and connects it to note(), which moves
 * what the spies caught into one list that take() hands over and empties.
 */
#pragma once

#include <QMetaMethod>
#include <QSignalSpy>

#include <map>
#include <memory>

// The signals of an object, as "name(argument,...)". Records show as "", and signals with pointers are left out.
class SignalLog : public QObject {
    Q_OBJECT

public:
    explicit SignalLog(const QObject* sender)
    {
        const QMetaObject* type = sender->metaObject();
        const QMetaMethod noteSlot = staticMetaObject.method(staticMetaObject.indexOfSlot("note()"));
        for (int index = type->methodOffset(); index < type->methodCount(); ++index) {
            const QMetaMethod method = type->method(index);
            // A signal with default arguments also has a cloned entry for each shorter form, which
            // would report one emission twice.
            if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned)
                || method.methodSignature().contains('*'))
                continue;
            // The spy connects before note() does, so it already holds the arguments when note()
            // runs. Spies are kept by name, so signal names must not be overloaded.
            m_spies[method.name()] = std::make_unique<QSignalSpy>(sender, method);
            connect(sender, method, this, noteSlot);
        }
    }

    QString take() { return std::exchange(m_lines, {}).join(' '); }

private slots:
    void note()
    {
        for (const auto& [name, spy] : m_spies) {
            while (!spy->isEmpty()) {
                QStringList arguments;
                for (const QVariant& argument : spy->takeFirst())
                    arguments << argument.toString();
                m_lines << name + '(' + arguments.join(',') + ')';
            }
        }
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
    QStringList m_lines;
};
