// Loaded with LD_PRELOAD: every read() of the file DULO_DEAD_READ names
// blocks for good in the kernel, as a read from a dead network share does.
// When one blocks, the file DULO_DEAD_READ_MARK (if named) is created.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

struct TDeadFile {
  bool Named = false;
  dev_t Device = 0;
  ino_t Inode = 0;
};

// Looked up once, by the first read of the process, before its threads read.
const TDeadFile& DeadFile() {
  static const TDeadFile File = [] {
    TDeadFile Found;
    struct stat Status;
    const char* Name = std::getenv("DULO_DEAD_READ");
    if (Name && ::stat(Name, &Status) == 0) Found = {true, Status.st_dev, Status.st_ino};
    return Found;
  }();
  return File;
}

bool IsDead(int Handle) {
  const TDeadFile& File = DeadFile();
  struct stat Status;
  return File.Named && ::fstat(Handle, &Status) == 0 && S_ISREG(Status.st_mode) && Status.st_dev == File.Device &&
         Status.st_ino == File.Inode;
}

// A pipe whose writer never writes: a read of it waits in the kernel.
[[noreturn]] void BlockForGood() {
  if (const char* Mark = std::getenv("DULO_DEAD_READ_MARK")) {
    const int Made = ::open(Mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (Made >= 0) ::close(Made);
  }
  int Pipe[2];
  if (::pipe(Pipe) != 0) std::abort();
  char Byte;
  for (;;) ::syscall(SYS_read, Pipe[0], &Byte, 1);
}

}  // namespace

extern "C" ssize_t read(int Handle, void* Buffer, size_t Count) {
  if (IsDead(Handle)) BlockForGood();
  return ::syscall(SYS_read, Handle, Buffer, Count);
}
