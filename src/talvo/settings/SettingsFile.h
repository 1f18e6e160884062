#pragma once

#include <QString>
#include <QVariant>

// A key of a settings file, with the value that it has when it is absent.
template <typename T>
struct Setting {
    using Value = T;

    const char* key;
    T fallback = {};
};

// One of the INI files. Nothing is kept between calls, so any thread may use it. A write that fails leaves the
// file as it was.
//
//     SettingsFile::ofUser(name).value(UserSettings::kAutoStream)
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    static SettingsFile global();
    static SettingsFile ofUser(const QString& userName);

    const QString& path() const { return m_path; }

    template <typename T>
    T value(const Setting<T>& setting) const
    {
        return read(setting.key, setting.fallback).template value<T>();
    }

    template <typename T>
    void setValue(const Setting<T>& setting, const typename Setting<T>::Value& value) const
    {
        write(setting.key, value);
    }

    QVariant read(const QString& key, const QVariant& fallback = {}) const;
    void write(const QString& key, const QVariant& value) const;
    void write(const QVariantMap& values) const;

private:
    QString m_path;
};
