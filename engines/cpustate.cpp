#include "cpustate.h"

#include <sched.h>

#include <cerrno>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>

// Asked of the processor itself: clang 14 knows no "sha" feature name for
// __builtin_cpu_supports. Leaf 7, subleaf 0, EBX bit 29.
bool HasSHAExtensions() {
  unsigned int A = 0, B = 0, C = 0, D = 0;
  return __get_cpuid_count(7, 0, &A, &B, &C, &D) != 0 && (B & (1u << 29)) != 0;
}
#else
bool HasSHAExtensions() { return false; }
#endif

int UsableCPUs() {
  // A machine with more CPUs than the default set holds answers EINVAL:
  // ask again with a larger set.
  for (int Count = CPU_SETSIZE; Count <= (1 << 20); Count *= 2) {
    cpu_set_t* Set = CPU_ALLOC(Count);
    if (Set == nullptr) return 1;
    const size_t Size = CPU_ALLOC_SIZE(Count);
    const int Result = sched_getaffinity(0, Size, Set);
    const int Usable = Result == 0 ? CPU_COUNT_S(Size, Set) : 0;
    CPU_FREE(Set);
    if (Result == 0) return Usable > 0 ? Usable : 1;
    if (errno != EINVAL) return 1;
  }
  return 1;
}
