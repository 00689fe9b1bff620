// dulo-gpg: the gpg that GPGME runs for a check. gpg rewrites random_seed in
// the user's keyring folder after reading a clear signature, and GPGME has no
// way to hand it an option of ours; this runs the real gpg with
// --no-random-seed-file ahead of GPGME's own arguments. It execs, so gpg
// keeps the pid, the process group, the environment and the descriptors
// that GPGME and the check follow. The gpg it runs is fixed when it is
// built: nothing in its arguments or environment can make it run another.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  static char Program[] = DULO_GPG_PROGRAM;
  static char NoSeedFile[] = "--no-random-seed-file";
  std::vector<char*> Arguments{Program, NoSeedFile};
  Arguments.insert(Arguments.end(), argv + 1, argv + argc);
  Arguments.push_back(nullptr);
  ::execv(Program, Arguments.data());
  std::fprintf(stderr, "dulo-gpg: cannot run %s: %s\n", Program, std::strerror(errno));
  return 127;
}
