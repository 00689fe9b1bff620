#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

// The gpg processes of one GPGME operation, followed so that none outlives
// its check. GPGME starts gpg through a short-lived child of its own, so gpg
// is the child of init, never ours to wait for, and gpgme_cancel only closes
// its pipes: a gpg busy inflating a compressed packet would go on for as
// long as it likes. While a thread is between BeginSpawn and EndSpawn, every
// process GPGME starts from that thread becomes the leader of a process group
// of its own (in a fork handler, before gpg runs) and reports its pid; a
// pidfd then names it without the risk of a reused pid. Kill ends the groups
// from any thread; whatever is still followed when the program exits (by
// exit or quick_exit) is ended then.
//
//   TGpgProcesses Processes;
//   if (Processes.BeginSpawn()) { gpgme_op_verify_start(...); Processes.EndSpawn(); }
//   ...                               // Kill() from another thread on abort
//   Processes.Finish(Grace);          // gone once this returns
class TGpgProcesses {
 public:
  TGpgProcesses() = default;
  // Finish without grace.
  ~TGpgProcesses();
  TGpgProcesses(const TGpgProcesses&) = delete;
  TGpgProcesses& operator=(const TGpgProcesses&) = delete;

  // On the thread that is about to start gpg through GPGME. False when the
  // program is exiting or no pipe is to be had: then start nothing.
  bool BeginSpawn();
  // After the start call returned, on the same thread: collects the pids.
  // A Kill that came first ends them at once.
  void EndSpawn();
  // Ends every group now, and any that EndSpawn collects later. Any thread.
  void Kill();
  // Gives the processes at most Grace to exit on their own, ends the rest,
  // and returns once they are gone (or after a bounded wait for the kernel).
  void Finish(std::chrono::milliseconds Grace);

 private:
  struct TProcess {
    pid_t Group;
    int PidFd;  // -1 where the kernel has no pidfds
  };
  int FReportRead = -1;
  int FReportWrite = -1;
  bool FSpawning = false;
  bool FKilled = false;  // under the registry's lock, with FProcesses
  std::vector<TProcess> FProcesses;

  friend struct TGpgRegistry;
  static bool Exited(const TProcess& Process);
  static void End(const TProcess& Process);
  static void AwaitExit(const std::vector<TProcess>& Processes, std::chrono::steady_clock::time_point Deadline);
};
