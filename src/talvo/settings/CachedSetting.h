#pragma once

#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <type_traits>

// The numbers that make sense for a key. A stored number outside them reads as the fallback.
struct SaneRange {
    int least;
    int most;
};

// A key of the global settings file that is read once, together with all the others, and written through.
// Objects of this class have static storage.
class CachedSettingBase {
public:
    enum Exit { KeptAtExit, SavedAtExit };

    static void loadAll();
    static void loadOnce();
    static void saveAllAtExit();
    // Drops what was read, so that the next use reads the file again, as at the start of a run. Tests call it when
    // they give the program a new folder; the program reads its file once.
    static void forgetAll();

    CachedSettingBase(const CachedSettingBase&) = delete;
    CachedSettingBase& operator=(const CachedSettingBase&) = delete;

protected:
    // Turns what the file holds, an invalid variant for an absent key, into the value to keep.
    using Reader = std::function<QVariant(const QVariant& stored)>;
    static Reader numberIn(SaneRange range, int fallback);

    CachedSettingBase(const char* key, Reader reader, Exit exit);
    ~CachedSettingBase() = default;

    void writeThrough(const QVariant& value);

private:
    virtual void keep(const QVariant& value) = 0;
    virtual QVariant kept() const = 0;

    const char* m_key;
    Reader m_reader;
    Exit m_exit;
};

// Numbers and flags may be read from any thread once they are loaded; texts belong to the GUI thread.
template <typename T>
class CachedSetting final : public CachedSettingBase {
public:
    CachedSetting(const char* key, T fallback, Exit exit = KeptAtExit)
        : CachedSettingBase(
            key, [fallback](const QVariant& stored) { return stored.isValid() ? stored : QVariant(fallback); }, exit)
    {
    }

    CachedSetting(const char* key, int fallback, SaneRange range, Exit exit = KeptAtExit)
        : CachedSettingBase(key, numberIn(range, fallback), exit)
    {
    }
    CachedSetting(const char* key, QVariant (*reader)(const QVariant&), Exit exit = KeptAtExit)
        : CachedSettingBase(key, reader, exit)
    {
    }

    T get() const
    {
        loadOnce();
        return m_value;
    }
    operator T() const { return get(); }

    void set(const T& value) { writeThrough(value); }

    void setForThisRun(const T& value)
    {
        loadOnce();
        m_value = value;
    }

private:
    void keep(const QVariant& value) override { m_value = value.value<T>(); }
    QVariant kept() const override { return get(); }

    std::conditional_t<std::is_arithmetic_v<T>, std::atomic<T>, T> m_value{};
};
