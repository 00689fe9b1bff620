/*
 * Checks the CPU facts the engines rely on against Linux itself. UsableCPUs must equal the count
 * in the thread's affinity mask, and must report 1 inside a thread pinned to a single CPU.
 * HasSHAExtensions must agree with whether /proc/cpuinfo lists sha_ni among its flags.
 */
#include <sched.h>

#include <QFile>
#include <QTest>
#include <thread>

#include "cpustate.h"

class TestCPUState : public QObject {
  Q_OBJECT

 private slots:
  // The CPUs this thread may use, as taskset or a container limits them.
  void usableCPUsFollowTheAffinity() {
    cpu_set_t Allowed;
    // With a pid of 0, sched_getaffinity reads the mask of the calling thread.
    QCOMPARE(sched_getaffinity(0, sizeof Allowed, &Allowed), 0);
    // CPU_COUNT counts the CPUs set in the mask, so a limit from taskset or a container shows up
    // here.
    QCOMPARE(UsableCPUs(), CPU_COUNT(&Allowed));
    int First = 0;
    while (!CPU_ISSET(First, &Allowed)) ++First;
    int Limited = 0;
    // The pin is made on a thread of its own, so the test thread keeps its full mask.
    std::thread([&] {
      cpu_set_t One;
      CPU_ZERO(&One);
      CPU_SET(First, &One);
      // If sched_setaffinity fails, Limited stays 0 and the comparison below fails.
      if (sched_setaffinity(0, sizeof One, &One) == 0) Limited = UsableCPUs();
    }).join();
    QCOMPARE(Limited, 1);
  }

  // As the kernel reports the processor.
  void shaExtensionsAsTheKernelSees() {
    QFile CPUInfo("/proc/cpuinfo");
    if (!CPUInfo.open(QIODevice::ReadOnly)) QSKIP("no /proc/cpuinfo");
    const QByteArray Info = CPUInfo.readAll();
    // Without a line starting with flags there is nothing to compare against, so the test is
    // skipped.
    if (!Info.contains("\nflags")) QSKIP("no x86 flags in /proc/cpuinfo");
    // The leading space makes " sha_ni" match only a whole flag, not the end of a longer one.
    QCOMPARE(HasSHAExtensions(), Info.contains(" sha_ni"));
  }
};

QTEST_APPLESS_MAIN(TestCPUState)
#include "tst_cpustate.moc"
