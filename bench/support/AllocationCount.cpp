// Replaces the global operator new to count allocations; kept apart from the benchmark code
// so that the compiler does not pair inlined standard allocations with these functions.
#include "bench/support/AllocationCount.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
std::atomic<int> gTraceLeft{0};
// backtrace() may allocate itself (the unwinder loads on first use): no trace of the trace.
thread_local bool tInTrace = false;

void writeStack() {
    tInTrace = true;
    void* frames[32];
    const int count = backtrace(frames, 32);
    static const char kHeader[] = "--- allocation\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kHeader, sizeof kHeader - 1);
    // Skip this function and operator new.
    if (count > 2) backtrace_symbols_fd(frames + 2, count - 2, STDERR_FILENO);
    tInTrace = false;
}
}  // namespace

long allocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void traceAllocations(int limit) {
    if (limit > 0) {
        void* warm[1];
        tInTrace = true;
        backtrace(warm, 1);
        tInTrace = false;
    }
    gTraceLeft.store(limit > 0 ? limit : 0, std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (!tInTrace && gTraceLeft.load(std::memory_order_relaxed) > 0 &&
        gTraceLeft.fetch_sub(1, std::memory_order_relaxed) > 0)
        writeStack();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
