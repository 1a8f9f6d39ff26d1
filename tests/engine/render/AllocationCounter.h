#pragma once
// Counts the allocations made through operator new while an AllocationCounter lives, to show
// that a steady frame allocates nothing. (The GL driver's own memory is not ours to count.)
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    int count() const;
};
