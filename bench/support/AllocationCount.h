#pragma once
// Heap allocations made by this process so far: linking bench_allocations replaces the
// global operator new of the benchmark with a counting one.
long allocationCount();

// While `limit` is above 0, the call stack of each of the next `limit` allocations is written
// to standard error (module and offset; `addr2line -f -C -e <binary> <offset>` names them), so
// that a benchmark can show where a frame still allocates. 0 stops it.
void traceAllocations(int limit);
