#include "QueueOrder.h"

#ifdef QUEUE_ORDER_ACTIVE

#include <QtGlobal>

#include <sanitizer/tsan_interface.h>

namespace QueueOrder {

namespace {

// Stands for the queues of posted events of all threads: a queued call is taken after all that was posted before it.
char s_queues;

// Runs on the receiving thread before Qt hands it any event, queued calls among them. It reads nothing of the event:
// one posted by another thread is not yet ordered here.
bool taking(void**)
{
    __tsan_acquire(&s_queues);
    return false;
}

// Installed before main, while there is one thread, as Qt's table of these hooks has no lock.
const bool s_installed = QInternal::registerCallback(QInternal::EventNotifyCallback, &taking);

} // namespace

void posting()
{
    __tsan_release(&s_queues);
}

void finishing(const void* thing)
{
    __tsan_release(const_cast<void*>(thing));
}

void joined(const void* thing)
{
    __tsan_acquire(const_cast<void*>(thing));
}

} // namespace QueueOrder

#endif
