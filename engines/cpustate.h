#pragma once

// The CPUs the calling thread may run on (sched_getaffinity, so taskset and
// container limits count); at least 1.
int UsableCPUs();

// Whether the processor has the SHA extensions, with which OpenSSL's SHA-256
// is several times as fast as without (and then faster than MD5).
bool HasSHAExtensions();
