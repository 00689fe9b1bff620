#include "gpgprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace {

// Set on a thread only while it starts gpg; a forked child inherits the
// forking thread's values, so the fork handler sees them in GPGME's children.
thread_local int SpawnReport = -1;
thread_local int SpawnDepth = 0;

// GPGME forks once for a child that forks gpg and exits: the second
// generation is gpg. Only async-signal-safe calls here.
void InForkedChild() {
  if (SpawnReport < 0 || ++SpawnDepth != 2) return;
  ::setpgid(0, 0);
  const pid_t Pid = ::getpid();
  [[maybe_unused]] const ssize_t Written = ::write(SpawnReport, &Pid, sizeof Pid);
}

constexpr std::chrono::milliseconds ReportWait{5000};
constexpr std::chrono::milliseconds KillWait{2000};

// Through syscall: Debian 12's glibc declares these without C linkage.
int PidFdOpen(pid_t Pid) { return int(::syscall(SYS_pidfd_open, Pid, 0)); }
void PidFdKill(int PidFd) { ::syscall(SYS_pidfd_send_signal, PidFd, SIGKILL, nullptr, 0); }

int MillisecondsUntil(std::chrono::steady_clock::time_point Deadline) {
  const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
  return int(std::max<std::chrono::milliseconds::rep>(Left.count(), 0));
}

}  // namespace

// Every TGpgProcesses that follows processes, for the program's exit. Made
// once and never destroyed, so that it outlives every static it could meet.
struct TGpgRegistry {
  std::mutex Mutex;
  std::condition_variable Changed;
  std::set<TGpgProcesses*> Live;
  int Spawning = 0;
  bool Exiting = false;

  static TGpgRegistry& Get() {
    static TGpgRegistry* Registry = [] {
      auto* Made = new TGpgRegistry;
      ::pthread_atfork(nullptr, nullptr, InForkedChild);
      // Also at a quick exit, which a program takes when a thread of its is
      // left in a read that never returns.
      std::atexit([] { Get().EndAll(); });
      std::at_quick_exit([] { Get().EndAll(); });
      return Made;
    }();
    return *Registry;
  }

  // A check may still be starting gpg on another thread: its pids are
  // waited for, briefly, and then all of them are ended.
  void EndAll() {
    std::unique_lock Lock(Mutex);
    Exiting = true;
    Changed.wait_for(Lock, ReportWait, [this] { return Spawning == 0; });
    std::vector<TGpgProcesses::TProcess> All;
    for (TGpgProcesses* Followed : Live) {
      Followed->FKilled = true;
      for (const auto& Process : Followed->FProcesses) {
        TGpgProcesses::End(Process);
        All.push_back(Process);
      }
    }
    TGpgProcesses::AwaitExit(All, std::chrono::steady_clock::now() + KillWait);
  }
};

TGpgProcesses::~TGpgProcesses() { Finish(std::chrono::milliseconds(0)); }

bool TGpgProcesses::BeginSpawn() {
  TGpgRegistry& Registry = TGpgRegistry::Get();
  int Pipe[2];
  {
    const std::lock_guard Lock(Registry.Mutex);
    if (Registry.Exiting || FSpawning || ::pipe2(Pipe, O_CLOEXEC) != 0) return false;
    ++Registry.Spawning;
    Registry.Live.insert(this);
  }
  FReportRead = Pipe[0];
  FReportWrite = Pipe[1];
  FSpawning = true;
  SpawnReport = FReportWrite;
  return true;
}

void TGpgProcesses::EndSpawn() {
  if (!FSpawning) return;
  FSpawning = false;
  SpawnReport = -1;
  ::close(FReportWrite);
  FReportWrite = -1;
  // The pipe ends when every child that inherited it has gone on to run gpg
  // (GPGME closes what gpg is not to have) or has exited.
  std::vector<TProcess> Found;
  const auto Deadline = std::chrono::steady_clock::now() + ReportWait;
  pid_t Pid = 0;
  size_t Got = 0;
  for (;;) {
    pollfd Wait{FReportRead, POLLIN, 0};
    const int Ready = ::poll(&Wait, 1, MillisecondsUntil(Deadline));
    if (Ready < 0 && errno == EINTR) continue;
    if (Ready <= 0) break;
    const ssize_t Length = ::read(FReportRead, reinterpret_cast<char*>(&Pid) + Got, sizeof Pid - Got);
    if (Length < 0 && errno == EINTR) continue;
    if (Length <= 0) break;
    Got += size_t(Length);
    if (Got < sizeof Pid) continue;
    Got = 0;
    // Still the group leader it made itself, in our session: not a process
    // that happened to get the pid of a gpg that ended at once.
    const int PidFd = PidFdOpen(Pid);
    if (PidFd >= 0 && (::getpgid(Pid) != Pid || ::getsid(Pid) != ::getsid(0))) {
      ::close(PidFd);
      continue;
    }
    if (PidFd >= 0 || errno == ENOSYS) Found.push_back({Pid, PidFd});
  }
  ::close(FReportRead);
  FReportRead = -1;

  TGpgRegistry& Registry = TGpgRegistry::Get();
  const std::lock_guard Lock(Registry.Mutex);
  FProcesses.insert(FProcesses.end(), Found.begin(), Found.end());
  if (FKilled || Registry.Exiting)
    for (const TProcess& Process : Found) End(Process);
  --Registry.Spawning;
  Registry.Changed.notify_all();
}

void TGpgProcesses::Kill() {
  TGpgRegistry& Registry = TGpgRegistry::Get();
  const std::lock_guard Lock(Registry.Mutex);
  FKilled = true;
  for (const TProcess& Process : FProcesses) End(Process);
}

void TGpgProcesses::Finish(std::chrono::milliseconds Grace) {
  EndSpawn();
  TGpgRegistry& Registry = TGpgRegistry::Get();
  std::vector<TProcess> Processes;
  {
    const std::lock_guard Lock(Registry.Mutex);
    Processes = FProcesses;
  }
  if (!Processes.empty()) {
    // The pidfds stay open until the registry lets go of them below.
    AwaitExit(Processes, std::chrono::steady_clock::now() + Grace);
    {
      const std::lock_guard Lock(Registry.Mutex);
      for (const TProcess& Process : Processes) End(Process);
    }
    AwaitExit(Processes, std::chrono::steady_clock::now() + KillWait);
  }
  const std::lock_guard Lock(Registry.Mutex);
  for (const TProcess& Process : FProcesses)
    if (Process.PidFd >= 0) ::close(Process.PidFd);
  FProcesses.clear();
  Registry.Live.erase(this);
}

bool TGpgProcesses::Exited(const TProcess& Process) {
  if (Process.PidFd < 0) return ::kill(-Process.Group, 0) != 0 && errno == ESRCH;
  pollfd Wait{Process.PidFd, POLLIN, 0};
  return ::poll(&Wait, 1, 0) > 0;
}

// The group goes first, while its leader still holds the group's id.
void TGpgProcesses::End(const TProcess& Process) {
  if (Exited(Process)) return;
  ::kill(-Process.Group, SIGKILL);
  if (Process.PidFd >= 0) PidFdKill(Process.PidFd);
}

void TGpgProcesses::AwaitExit(const std::vector<TProcess>& Processes, std::chrono::steady_clock::time_point Deadline) {
  for (const TProcess& Process : Processes) {
    while (!Exited(Process)) {
      const int Left = MillisecondsUntil(Deadline);
      if (Left == 0) return;
      if (Process.PidFd >= 0) {
        pollfd Wait{Process.PidFd, POLLIN, 0};
        ::poll(&Wait, 1, Left);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(Left, 10)));
      }
    }
  }
}
