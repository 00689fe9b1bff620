/*
 * Prints that the window is not built yet and exits successfully.
 */
#include <cstdio>

int main() {
  std::puts("Ombrisk: the window is not built yet; this placeholder only says so.");
  return 0;
}
