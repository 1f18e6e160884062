#pragma once

// Qt is built without the thread sanitizer, so the sanitizer cannot see that what one thread does before it posts a
// queued call (a signal to a receiver on another thread, QMetaObject::invokeMethod) happens before the receiving
// thread runs it, nor that what a QThread did happens before QThread::wait() returns. These calls tell it: every queued
// call that a thread runs counts as taken after every posting() so far. In other builds they are empty.
//
// A thread posts through posting() just before it emits, or by wrapping the functor that it hands to invokeMethod:
//
//     QMetaObject::invokeMethod(this, QueueOrder::posted([this, device] { refreshChannels(device); }));
//
// A record that a signal carries by value is copied by Qt in the emitting thread; QUEUE_ORDER_DECLARE_METATYPE in place
// of Q_DECLARE_METATYPE makes that copy count as posting.

#include <QMetaType>

#include <new>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define QUEUE_ORDER_ACTIVE 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUEUE_ORDER_ACTIVE 1
#endif
#endif

namespace QueueOrder {

#ifdef QUEUE_ORDER_ACTIVE
// Everything that this thread did so far happens before every queued call that any thread runs from now on.
void posting();
// Everything that this thread did so far happens before what any thread does after joined() for the same thing. For a
// QThread: the end of its run(), and the return of its wait(); for a posted call: the end of its run, and its freeing.
void finishing(const void* thing);
void joined(const void* thing);
#else
inline void posting() {}
inline void finishing(const void*) {}
inline void joined(const void*) {}
#endif

// A functor for QMetaObject::invokeMethod that counts as posted once Qt has moved it into its event. Qt frees the call,
// and what it captured, in whichever of the posting and the receiving thread lets go of it last, by a reference count
// of its own; when the receiver is the quicker, that is the poster, after the receiver has run it.
template <typename Functor>
class Posted {
public:
    explicit Posted(Functor functor)
        : m_functor(std::move(functor))
    {
    }
    Posted(const Posted& other)
        : m_functor(other.m_functor)
    {
        posting();
    }
    Posted(Posted&& other) noexcept(std::is_nothrow_move_constructible_v<Functor>)
        : m_functor(std::move(other.m_functor))
    {
        posting();
    }
    Posted& operator=(const Posted&) = delete;
    Posted& operator=(Posted&&) = delete;
    ~Posted() { joined(this); }

    decltype(auto) operator()()
    {
        const Ran ran{this};
        return m_functor();
    }

private:
    struct Ran {
        const Posted* call;
        ~Ran() { finishing(call); }
    };

    Functor m_functor;
};

template <typename Functor>
Posted<std::decay_t<Functor>> posted(Functor&& functor)
{
    return Posted<std::decay_t<Functor>>(std::forward<Functor>(functor));
}

#ifdef QUEUE_ORDER_ACTIVE
template <typename T>
void* constructPosting(void* where, const void* copy)
{
    void* made = copy ? new (where) T(*static_cast<const T*>(copy)) : new (where) T;
    posting();
    return made;
}

// What Q_DECLARE_METATYPE registers, with a copy that counts as posting.
template <typename T>
int registerPostingType(const char* name)
{
    QMetaType::TypeFlags flags(QtPrivate::QMetaTypeTypeFlags<T>::Flags);
    flags |= QMetaType::WasDeclaredAsMetaType;
    return QMetaType::registerNormalizedType(QMetaObject::normalizedType(name),
                                             QtMetaTypePrivate::QMetaTypeFunctionHelper<T>::Destruct,
                                             &constructPosting<T>, int(sizeof(T)), flags, nullptr);
}
#endif

} // namespace QueueOrder

#ifdef QUEUE_ORDER_ACTIVE
#define QUEUE_ORDER_DECLARE_METATYPE(TYPE)                                                                             \
    QT_BEGIN_NAMESPACE                                                                                                 \
    template <>                                                                                                        \
    struct QMetaTypeId<TYPE> {                                                                                         \
        enum { Defined = 1 };                                                                                          \
        static int qt_metatype_id()                                                                                    \
        {                                                                                                              \
            static QBasicAtomicInt metatype_id = Q_BASIC_ATOMIC_INITIALIZER(0);                                        \
            if (const int id = metatype_id.loadAcquire())                                                              \
                return id;                                                                                             \
            const int newId = QueueOrder::registerPostingType<TYPE>(#TYPE);                                            \
            metatype_id.storeRelease(newId);                                                                           \
            return newId;                                                                                              \
        }                                                                                                              \
    };                                                                                                                 \
    QT_END_NAMESPACE
#else
#define QUEUE_ORDER_DECLARE_METATYPE(TYPE) Q_DECLARE_METATYPE(TYPE)
#endif
