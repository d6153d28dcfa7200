// The real program, on a real file, is killed or runs out of disk.

#include <fstream>
#include <limits>

#include "host/embedding/connection.h"
#include "tests/support/killed_program.h"
#include "tests/support/program.h"
#include "tests/support/properties.h"
#include "tests/support/sample_processes.h"

namespace kevo {
namespace {

// Added to kRepeated in ExpectSoundFile, since the runs compared there take place at different
// times.
const Ignored kClock = {"PCID.FECHA",     "PCID.HORA",     "MLQE.FECHA",   ".FCH_CREA_DATE",
                        ".FCH_CREA_TIME", ".FCH_MDF_DATE", ".FCH_MDF_TIME"};

// What a run left in the file.
struct State {
  Snapshot tables;
  Processes done;  // Those with rows in the run register, in their order.
  bool closed = false;
};

struct Job {
  const char* name;
  const char* accounting;
  bool reverse;
};

// GoogleTest finds this by argument-dependent lookup and shows the job's name instead of its
// bytes.
void PrintTo(const Job& job, std::ostream* out) { *out << job.name; }

Processes Without(Processes processes, const Processes& some) {
  std::erase_if(processes, [&](const auto& name) { return std::ranges::count(some, name) > 0; });
  return processes;
}

// An empty list gives a command without "--only", which names no process at all; MustRun returns
// early rather than run that.
std::string Command(const Processes& processes, bool reverse) {
  std::string command = "close --db a.db --payroll Q M --period 2026 12 01";
  for (const std::string& name : processes) command += " --only " + name;
  return reverse ? command + " --reverse" : command;
}

// Callers drop the connection at the end of the statement or function, so the test holds none
// while the program runs.
std::unique_ptr<Database> Open() { return *OpenDatabase(DatabaseName("a.db")); }

void Reopen() { EXPECT_TRUE(Open()->Execute(Sql("UPDATE CPR SET ESTADO = '' WHERE MES = '12'"))); }

void MustRun(const Processes& processes, bool reverse) {
  if (processes.empty()) return;
  const ProgramRun run = RunKevo(Command(processes, reverse));
  EXPECT_EQ(run.status, 0) << run.output;
}

// SQLite would take a write-ahead log left by a killed run as part of the new copy, so it goes
// together with the database. copy_file also refuses to overwrite a.db.
void StartFrom(const char* copy) {
  for (const char* file : {"a.db", "a.db-wal", "a.db-shm", "a.db.log"})
    std::filesystem::remove(file);
  std::filesystem::copy_file(copy, "a.db");
}

// The shell counts in blocks of 512 bytes.
std::string FilesUpTo(int kilobytes) { return Concat("ulimit -f ", 2 * kilobytes, ";"); }

// SetUp prepares what the tests compare with: open.db before any closing, start.db where each
// attempt begins, and `clean`, the state after an undisturbed closing. All runs work on a.db, so
// whatever a run left there must be read before StartFrom replaces it.
class InterruptionTest : public testing::TestWithParam<Job> {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunKevo("sample --db a.db --employees 6").status, 0);
    ASSERT_TRUE(Open()->Execute(Sql("UPDATE PCI SET ESTADO = 0")));
    all = SampleProcesses(*Open(), GetParam().accounting);
    std::filesystem::copy_file("a.db", "open.db");
    series.emplace(Processes(), Read().tables);
    MustRun({all.front()}, false);
    series.emplace(Processes{all.front()}, Read().tables);
    // The full closing starts over from open.db, so that the first process is not run twice.
    StartFrom("open.db");
    MustRun(all, false);
    clean = Read();
    // `clean` is read first, while the period is still marked closed. A reversal then starts from
    // the closed company with its period open again.
    Reopen();
    std::filesystem::copy_file(reverse ? "a.db" : "open.db", "start.db");
  }

  State Read() const {
    const std::unique_ptr<Database> db = Open();
    State state = {Snapshot(db->driver()), all};
    // Erasing from a copy of `all` keeps its order, so these lists can be compared with `all` and
    // serve as map keys.
    std::erase_if(state.done, [&](const std::string& name) {
      return !*db->Exists<Pcid>(Sql("SELECT * FROM PCID WHERE PROCESO = ?", name));
    });
    state.closed = db->Fetch<Cpr>("Q", "M", "2026", "12", "01")->ESTADO == "1";
    return state;
  }

  // The tables of an undisturbed run that leaves just these processes done.
  const Snapshot& TablesWith(const Processes& done) {
    if (!undisturbed.contains(done)) {
      StartFrom("start.db");
      // A reversal starts with everything done, so it must undo the others: to leave A of A, B and
      // C, it reverses B and C.
      MustRun(reverse ? Without(all, done) : done, reverse);
      undisturbed.emplace(done, Read().tables);
    }
    return undisturbed.at(done);
  }

  // Reverses all but CCNOM, which has no reversal, and closes again with the same numbers.
  State Recover() {
    Reopen();
    MustRun(Without(all, {"CCNOM"}), true);
    const Processes posted = Read().done;
    // What is left done here must be nothing or the first process alone, the two keys of `series`;
    // at() throws on any other.
    series.at(posted).Restore(Open()->driver(), {"CNS", "CBTN"});
    MustRun(Without(all, posted), false);
    return Read();
  }

  // Each process is whole or not begun, and the clean result can still be had.
  State ExpectSoundFile() {
    const State left = Read();
    const Ignored varying = kRepeated + kClock;
    // The period may be marked closed only by a closing that finished every process.
    EXPECT_TRUE(!left.closed || (!reverse && left.done == all));
    // Recover comes first because it needs the file as the run left it, and TablesWith may replace
    // that file. CPR is left out of the second comparison, as the period's state is tested above.
    EXPECT_EQ(Recover().tables.DifferenceFrom(clean->tables, varying), "");
    EXPECT_EQ(left.tables.DifferenceFrom(TablesWith(left.done), varying + Ignored{"CPR"}), "");
    return left;
  }

  ScratchFolder folder;
  const bool reverse = GetParam().reverse;
  Processes all;
  std::optional<State> clean;
  std::map<Processes, Snapshot> series;  // The tables with none done, and with the first alone.
  std::map<Processes, Snapshot> undisturbed;
};

TEST_P(InterruptionTest, SurvivesBeingKilled) {
  constexpr int kPoints = 16;
  StartFrom("start.db");
  // With a limit that is never reached, the run completes and its system calls are counted.
  const int calls = KillKevoAtCall(Command(all, reverse), std::numeric_limits<int>::max());
  for (int point = 1; point < kPoints && !HasFailure(); ++point) {
    // The kills are evenly spread and never fall on the start or the end: 4000 calls give 250, 500
    // and so on up to 3750.
    const int nth = calls * point / kPoints;
    SCOPED_TRACE(Concat("killed at system call ", nth, " of ", calls));
    StartFrom("start.db");
    ASSERT_EQ(KillKevoAtCall(Command(all, reverse), nth), nth);
    ExpectSoundFile();
  }
  // TablesWith adds one entry for each different list of finished processes, so the size tells how
  // many stages were hit.
  EXPECT_GE(undisturbed.size(), 4U) << "the kills should fall in several processes";
}

TEST_P(InterruptionTest, SaysThatTheDiskIsFullUntilThereIsRoom) {
  // The limit grows by half, as 32, 48, 72, 108, 162, until a run succeeds.
  for (int kilobytes = 32; !HasFailure(); kilobytes += kilobytes / 2) {
    SCOPED_TRACE(Concat("files of up to ", kilobytes, " KB"));
    StartFrom("start.db");
    const ProgramRun run = RunKevo(Command(all, reverse), FilesUpTo(kilobytes));
    const State left = ExpectSoundFile();
    // The exit status must agree with the file both ways: success means nothing left done after a
    // reversal, or a closed period after a closing.
    EXPECT_EQ(run.status == 0, reverse ? left.done.empty() : left.closed) << run.output;
    if (run.status == 0) break;
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("disk I/O error"));
  }
  EXPECT_GE(undisturbed.size(), 4U) << "the disk should fill in several processes";
}

TEST_P(InterruptionTest, GivesTheReasonWhenTheLogHasNoRoomEither) {
  StartFrom("start.db");
  // These 32768 bytes already equal the limit of FilesUpTo(32), so the log cannot grow by a single
  // line.
  std::ofstream("a.db.log") << std::string(32 * 1024, '\n');
  const ProgramRun run = RunKevo(Command(all, reverse), FilesUpTo(32));
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("disk I/O error"));
}

INSTANTIATE_TEST_SUITE_P(Runs, InterruptionTest,
                         testing::Values(Job{"ClosingWithCCNOM", "CCNOM", false},
                                         Job{"ClosingWithCCNIF", "CCNIF", false},
                                         Job{"Reversal", "CCNIF", true}));

}  // namespace
}  // namespace kevo
