#pragma once

// Clears the upper halves of the AVX registers where the processor has them.
// Code that ran in between (the event pump paints with AVX2) may leave them
// dirty, and while they are, every legacy SSE instruction of the engines
// (PCLMULQDQ folding, SHA-NI) pays a merge penalty: a few percent of a run.
void ClearUpperVectorState();

// The CPUs the calling thread may run on (sched_getaffinity, so taskset and
// container limits count); at least 1.
int UsableCPUs();

// Whether the processor has the SHA extensions, with which OpenSSL's SHA-256
// is several times as fast as without (and then faster than MD5).
bool HasSHAExtensions();
