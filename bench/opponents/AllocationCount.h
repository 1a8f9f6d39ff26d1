#pragma once
// Heap allocations made by this process so far (operator new is replaced in this benchmark).
long allocationCount();
