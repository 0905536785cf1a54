/*
 * Sends commits and flushes to the installed store, or to an in-memory one when none is set, and
 * holds them back while batchDepth is above zero.
 */
#include "platform/prefs/Prefs.h"

#include "platform/prefs/MemoryPrefStore.h"

namespace platform {

namespace {

PrefStore* current = nullptr;

PrefStore& Fallback() {
    static MemoryPrefStore store;
    return store;
}

}  // namespace

void Prefs::Use(PrefStore* store) { current = store; }

PrefStore& Prefs::Current() { return current != nullptr ? *current : Fallback(); }

void Prefs::Commit() {
    if (!InBatch()) Current().Commit();
}

void Prefs::Flush() {
    if (!InBatch()) Current().Flush();
}

Prefs::Batch::Batch() {
    // Goes to the store directly, since Prefs::Commit() is already held off here.
    if (batchDepth++ == 0) Current().Commit();
}

Prefs::Batch::~Batch() {
    if (--batchDepth == 0) Current().Commit();
}

}  // namespace platform
