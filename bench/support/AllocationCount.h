#pragma once
// Heap allocations made by this process so far: linking bench_allocations replaces the
// global operator new of the benchmark with a counting one.
long allocationCount();
