#pragma once
// Counts calls of the global operator new while switched on (the test binary replaces it).
namespace engine::test {
void countAllocations(bool on);
long allocationsCounted();
}  // namespace engine::test
