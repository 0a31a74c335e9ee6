#pragma once

// Heap allocations made so far by this benchmark binary (every operator new), so that a
// benchmark can show how many its frame makes. The one replacement of operator new lives in
// AllocationCounter.cpp.
namespace bench {

long long HeapAllocations();

}  // namespace bench
