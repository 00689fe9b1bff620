#pragma once

// Clears the upper halves of the AVX registers where the processor has them.
// Code that ran in between (the event pump paints with AVX2) may leave them
// dirty, and while they are, every legacy SSE instruction of the engines
// (PCLMULQDQ folding, SHA-NI) pays a merge penalty: a few percent of a run.
void ClearUpperVectorState();
