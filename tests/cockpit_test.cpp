// The cockpit command as a user meets it: run as a program, with its options, files and
// folders, and judged by its exit status, its messages and what it leaves in its folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_config.h"

namespace fs = std::filesystem;

namespace {

// What one finished run left behind. The two texts are the whole of what it wrote to its standard
// output and standard error, read back from files after it ended.
struct Result {
    int status = -1;  // the exit status, or 128 + the signal
    std::string out, err;
};

// Reads the bytes as they are, so that pictures and modules can be compared or cut exactly. A file
// that cannot be opened reads as an empty string instead of raising an error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file if it exists. The stream is a temporary, closed at the end of the statement,
// so the text is on disk before the next line starts a program that reads it.
void spit(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A folder of its own for each test, removed afterwards.
class Cockpit : public testing::Test {
protected:
    // The process id and the test's name together keep tests in parallel processes out of each
    // other's folders. The folder is emptied first because an earlier process may have had the
    // same id and left one.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("cockpit-test-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A small panel of two built gauges, so that each run takes a moment only.
        spit(dir_ / "small.layout",
             "panel 700 400\ngauge Vt482_Ind_VSI 0 0 300 310\ngauge Vt482_Lamp_MIL_Avionics 320 0 150 48\n");
        spit(dir_ / "two.scenario", "token MainBusVoltage 28\nframe a\nupdate 3\nframe b\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    pid_t start(const std::vector<std::string>& args, const fs::path& cwd = {}) {
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        pid_t pid = ::fork();
        if (pid == 0) {
            if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
            int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(o, 1);
            ::dup2(e, 2);
            std::vector<char*> argv;
            std::string program = COCKPIT_COMMAND;
            argv.push_back(program.data());
            std::vector<std::string> copy = args;
            for (std::string& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        return pid;
    }
    Result finish(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        Result r;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = slurp(dir_ / "stdout");
        r.err = slurp(dir_ / "stderr");
        return r;
    }
    Result run(const std::vector<std::string>& args, const fs::path& cwd = {}) { return finish(start(args, cwd)); }
    // A command line run by the shell in a folder, as a user types it there.
    Result shell(const fs::path& cwd, const std::string& command) {
        const std::string line = "cd " + cwd.string() + " && " + command + " >" + (dir_ / "stdout").string() + " 2>" +
                                 (dir_ / "stderr").string();
        const int status = std::system(line.c_str());
        Result r;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir_ / "stdout");
        r.err = slurp(dir_ / "stderr");
        return r;
    }
    // A run of the small panel into out/ of the test's folder.
    Result small(std::vector<std::string> args) {
        args.insert(args.begin(), {"--layout", (dir_ / "small.layout").string(), "--out", (dir_ / "out").string()});
        return run(args);
    }
    std::vector<std::string> entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Waits until the run has made its staging folder beside out/.
    bool staging_appears() {
        for (int i = 0; i < 400; ++i) {
            for (const std::string& name : entries(dir_))
                if (name.rfind(".out.staging-", 0) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    // The root of all that a test writes. It also receives the stdout and stderr files of the
    // runs, which is why exact listings of it include those two names.
    fs::path dir_;
};

const std::string Modules = GAUGE_MODULE_DIR;

// Inputs that crashed the command, and inputs that could not be used while it said it succeeded:
// each gives exit status 1 and one line that says why.
TEST_F(Cockpit, UnusableModulesAndSoundModulesAreRefusedWithTheirReason) {
    const fs::path cut = dir_ / "cut", half = dir_ / "half", windows = dir_ / "windows", empty = dir_ / "empty";
    for (const fs::path& f : {cut, half, windows, empty}) fs::create_directories(f);
    const std::string vsi = slurp(Modules + "/Vt482_Ind_VSI.gau");
    // More than 6000 bytes means that the half is at least 3000 bytes long and that both cuts
    // really lose something. A module that could not be read comes back empty and stops the test
    // here.
    ASSERT_GT(vsi.size(), 6000u);
    spit(cut / "Vt482_Ind_VSI.gau", vsi.substr(0, 3000));
    spit(half / "Vt482_Ind_VSI.gau", vsi.substr(0, vsi.size() / 2));
    // MZ is the mark at the start of a Windows executable; with 510 zero bytes after it the file
    // is 512 bytes long and has nothing else to load.
    spit(windows / "Vt482_Ind_VSI.gau", "MZ" + std::string(510, '\0'));
    // The first three bytes of the four that open an ELF file. The literal is in two pieces
    // because E is a hexadecimal digit and would otherwise be read as part of the escape.
    spit(dir_ / "three-bytes.so", "\x7F" "EL");
    // Each case is an option with its value and a part of the message it must give. The value,
    // args[1], labels a failure.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--modules", cut.string()}, "module Vt482_Ind_VSI: is cut short or broken"},
        {{"--modules", half.string()}, "module Vt482_Ind_VSI: is cut short or broken"},
        {{"--modules", windows.string()}, "is a Windows module, made by the windows build"},
        {{"--modules", empty.string()}, "no gauge of"},
        {{"--modules", (dir_ / "nowhere").string()}, "no such folder of modules"},
        {{"--sound-module", "/usr/lib/i386-linux-gnu/libm.so.6"}, "it has no entry point GaugeSoundStandInLog"},
        {{"--sound-module", Modules + "/Vt482_Ind_VSI.gau"}, "it has no entry point GaugeSoundStandInLog"},
        {{"--sound-module", (dir_ / "three-bytes.so").string()}, "cannot load the stand-in sound module"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--scenario", (dir_ / "two.scenario").string()});
        Result r = small(args);
        EXPECT_EQ(r.status, 1) << c.args[1] << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // In a build with AddressSanitizer a memory error would report itself on stderr, so a
        // refusal with the right status must also be free of such a report.
        EXPECT_EQ(r.err.find("AddressSanitizer"), std::string::npos) << r.err;
        // The cases share one test folder, so an out/ made by one of them would fail the later
        // ones as well.
        EXPECT_FALSE(fs::exists(dir_ / "out")) << "nothing is written for a run that cannot start";
    }
}

TEST_F(Cockpit, OutHoldsExactlyTheLastWholeRun) {
    // One frame under a name that the first scenario does not use, so that a run which added to
    // out/ instead of replacing it would leave a and b beside c.
    spit(dir_ / "one.scenario", "frame c\n");
    ASSERT_EQ(small({"--scenario", (dir_ / "two.scenario").string()}).status, 0);
    EXPECT_EQ(entries(dir_ / "out"), (std::vector<std::string>{"a", "a.png", "b", "b.png", "cockpit.log"}));
    Result r = small({"--scenario", (dir_ / "one.scenario").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "a successful run says nothing on stderr";
    // Three pictures for one frame: one for each of the two gauges, in c/, and c.png beside that
    // folder. Only the start of the text is compared, so what follows the counts is free to
    // change.
    EXPECT_EQ(r.out.rfind("cockpit: 2 gauges loaded, 1 updates, 1 frames, 3 pictures", 0), 0u) << r.out;
    EXPECT_EQ(entries(dir_ / "out"), (std::vector<std::string>{"c", "c.png", "cockpit.log"}));
    EXPECT_EQ(entries(dir_ / "out" / "c"), (std::vector<std::string>{"Vt482_Ind_VSI.png", "Vt482_Lamp_MIL_Avionics.png"}));

    // A scenario with nothing to draw, a folder given as the scenario, a click on an area that
    // is not there: refused, and the last run stays as it was.
    spit(dir_ / "empty.scenario", "# nothing\n");
    // The first line is good and the second is not, so a run that wrote as it went would leave a
    // frame x in out/.
    spit(dir_ / "badclick.scenario", "frame x\nclick Vt482_Ind_VSI 7\n");
    // The second of these is the output folder itself, standing in for a scenario that is a
    // folder.
    for (const fs::path& s : {dir_ / "empty.scenario", dir_ / "out", dir_ / "badclick.scenario"}) {
        r = small({"--scenario", s.string()});
        EXPECT_EQ(r.status, 1) << s;
        EXPECT_NE(r.err.find("cockpit: " + s.string()), std::string::npos) << r.err;
        EXPECT_EQ(entries(dir_ / "out"), (std::vector<std::string>{"c", "c.png", "cockpit.log"})) << s;
    }
    // The full listing of the test's folder: its own scenarios and layout, out/, and the two files
    // that start() makes. A staging folder left by a refused run would be one name too many.
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"badclick.scenario", "empty.scenario", "one.scenario", "out",
                                                       "small.layout", "stderr", "stdout", "two.scenario"}))
        << "nothing left beside out/";
}

// Everything below a folder, links not followed: each path with its bytes, "folder" or where it links.
std::map<std::string, std::string> snapshot(const fs::path& top) {
    std::map<std::string, std::string> seen;
    for (const auto& e : fs::recursive_directory_iterator(top)) {
        const std::string at = fs::relative(e.path(), top).string();
        seen[at] = e.is_symlink() ? "link to " + fs::read_symlink(e.path()).string()
                   : e.is_directory() ? "folder"
                                      : slurp(e.path());
    }
    return seen;
}

// The paths of `before` that are gone or changed in `after`.
std::vector<std::string> lost_or_changed(const std::map<std::string, std::string>& before,
                                         const std::map<std::string, std::string>& after) {
    std::vector<std::string> lost;
    for (const auto& [at, was] : before)
        if (auto now = after.find(at); now == after.end() || now->second != was) lost.push_back(at);
    return lost;
}

// A run replaces its output folder whole, so it takes only a folder that holds nothing of anyone
// else's; any other is refused before anything is written, and everything in it is kept.
TEST_F(Cockpit, OutFolderIsReplacedOnlyWhenNothingOfAnyoneElsesIsInIt) {
    spit(dir_ / "one.scenario", "frame c\n");
    const fs::path tree = dir_ / "tree";
    auto earlier_run = [&](const fs::path& out) {
        ASSERT_EQ(run({"--layout", (dir_ / "small.layout").string(), "--scenario", (dir_ / "two.scenario").string(),
                       "--out", out.string()})
                      .status,
                  0);
    };
    const struct {
        const char* row;
        std::function<void()> set_up;  // makes what lies in `tree` before the run
        const char* cwd;               // where the run starts, below `tree`
        const char* out;               // as the user types it
        int status;
        std::string says;              // on stderr; for a run that succeeds, empty
    } rows[] = {
        {"a new folder", [] {}, "", "out", 0, ""},
        {"an empty folder", [&] { fs::create_directories(tree / "out"); }, "", "out", 0, ""},
        {"an earlier run's output", [&] { earlier_run(tree / "out"); }, "", "out", 0, ""},
        {"an earlier run's output and a user's file",
         [&] {
             earlier_run(tree / "out");
             spit(tree / "out" / "notes.txt", "mine");
         },
         "", "out", 1, "out: holds files that no run wrote (notes.txt); give a new or empty folder, or an earlier run's output"},
        {"a folder of the user's",
         [&] {
             fs::create_directories(tree / "mydata");
             spit(tree / "mydata" / "keep.txt", "mine");
         },
         "", "mydata", 1, "mydata: holds files that no run wrote (keep.txt)"},
        {"the current folder, a repository",
         [&] {
             fs::create_directories(tree / ".git");
             spit(tree / ".git" / "HEAD", "ref: refs/heads/main\n");
             spit(tree / "README.md", "# mine\n");
         },
         "", ".", 1, ".: is the current folder, which a run would replace whole"},
        {"the folder that holds the current folder",
         [&] {
             earlier_run(tree);  // an earlier output, refused all the same
         },
         "a", "..", 1, "..: holds the current folder"},
        {"a link to a folder of the user's",
         [&] {
             fs::create_directories(tree / "mydata");
             spit(tree / "mydata" / "keep.txt", "mine");
             fs::create_directory_symlink("mydata", tree / "link");
         },
         "", "link", 1, "link: holds files that no run wrote (keep.txt)"},
        {"a plain file", [&] { spit(tree / "out", "a file where the folder should be"); }, "", "out", 1,
         "out: cannot be the output folder: it is a file"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        fs::remove_all(tree);
        fs::create_directories(tree);
        r.set_up();
        const auto before = snapshot(tree);
        Result result = run({"--layout", (dir_ / "small.layout").string(), "--scenario", (dir_ / "one.scenario").string(),
                             "--out", r.out},
                            tree / r.cwd);
        EXPECT_EQ(result.status, r.status) << result.err;
        if (r.status == 0) {
            EXPECT_EQ(result.err, "");
            EXPECT_EQ(entries(tree / r.out), (std::vector<std::string>{"c", "c.png", "cockpit.log"}));
        } else {
            EXPECT_EQ(result.err.rfind("cockpit: ", 0), 0u) << result.err;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << "one line: " << result.err;
            EXPECT_NE(result.err.find(r.says), std::string::npos) << result.err;
            EXPECT_EQ(result.err.find("(cockpit --help"), std::string::npos) << "a refusal is not a usage error";
            EXPECT_EQ(lost_or_changed(before, snapshot(tree)), std::vector<std::string>{})
                << "everything that was there is kept, byte for byte";
            EXPECT_EQ(snapshot(tree).size(), before.size()) << "and nothing is added";
        }
        EXPECT_EQ(entries(dir_), (std::vector<std::string>{"one.scenario", "small.layout", "stderr", "stdout", "tree",
                                                           "two.scenario"}))
            << "no staging folder or lock left beside the tree";
    }
}

// A long run interrupted, and a second run into the same folder while the first is going.
TEST_F(Cockpit, ConcurrentRunIsRefusedAndAnInterruptLeavesTheEarlierRun) {
    ASSERT_EQ(small({"--scenario", (dir_ / "two.scenario").string()}).status, 0);
    const std::string earlier_log = slurp(dir_ / "out" / "cockpit.log");
    // The 200000 updates between the frames keep the run busy while the second run is tried and
    // the signal is sent. The frame before them gives it something to have drawn by then.
    spit(dir_ / "long.scenario", "frame first\nupdate 100000\nupdate 100000\nframe last\n");
    const std::vector<std::string> long_run = {"--layout", (dir_ / "small.layout").string(), "--out",
                                               (dir_ / "out").string(), "--scenario", (dir_ / "long.scenario").string()};
    // start() and not run(), since the test has to act while this run is still going.
    pid_t first = start(long_run);
    // The staging folder shows that the first run has begun its work on out/. Without this wait
    // the second run could get there first and be the one accepted.
    ASSERT_TRUE(staging_appears());
    {
        // Its own output files, so that the first run's stay apart.
        pid_t second = ::fork();
        if (second == 0) {
            int devnull = ::open("/dev/null", O_WRONLY);
            int err = ::open((dir_ / "second.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(devnull, 1);
            ::dup2(err, 2);
            std::vector<std::string> args = long_run;
            std::vector<char*> argv;
            std::string program = COCKPIT_COMMAND;
            argv.push_back(program.data());
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(second, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(slurp(dir_ / "second.err").find("another run is writing into this folder"), std::string::npos);
        // Removed so that the exact listing of the folder at the end holds only what the runs
        // left.
        fs::remove(dir_ / "second.err");
    }
    ::kill(first, SIGTERM);
    Result r = finish(first);
    // finish() gives 143 both for a process ended by the signal and for one that exits with that
    // status itself, so either way of stopping passes.
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    EXPECT_NE(r.err.find("interrupted"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(dir_ / "out" / "cockpit.log"), earlier_log) << "out/ keeps the earlier run";
    EXPECT_EQ(entries(dir_ / "out"), (std::vector<std::string>{"a", "a.png", "b", "b.png", "cockpit.log"}));
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"long.scenario", "out", "small.layout", "stderr", "stdout",
                                                       "two.scenario"}))
        << "no staging folder or temporary file left";
}

TEST_F(Cockpit, OptionsAndPaths) {
    Result help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.err.empty());
    for (const char* option : {"--scenario", "--layout", "--out", "--gauge", "--modules", "--sound-module", "--formats",
                               "--help", "--version", "default"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    Result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("cockpit ", 0), 0u) << version.out;

    // An unknown option, an option with no value after it, one with an empty value, and a word
    // that is no option. Mistakes in the command line give 2, apart from the 1 of a run that
    // cannot be done.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"--bogus"}, {"--out"}, {"--out="}, {"stray"}}) {
        Result r = run(wrong);
        EXPECT_EQ(r.status, 2) << wrong[0];
        EXPECT_EQ(r.err.rfind("cockpit: ", 0), 0u) << r.err;
    }

    // Relative paths are the caller's, in both spellings.
    fs::create_directories(dir_ / "caller");
    spit(dir_ / "caller" / "rel.scenario", "frame only\n");
    // The run starts in caller/, so ../small.layout is the layout in the test's folder and
    // rel.scenario is the one just written. Options are given both with an equals sign and as two
    // words.
    Result r = run({"--layout=../small.layout", "--scenario", "rel.scenario", "--out=relout"}, dir_ / "caller");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "caller" / "relout" / "only.png"));
    // The folder was given as relout, yet the report has to name its full path.
    EXPECT_NE(r.out.find((dir_ / "caller" / "relout").string()), std::string::npos) << r.out;
}

TEST_F(Cockpit, MessagesNameTheFileLineAndReason) {
    spit(dir_ / "binary.scenario", std::string("\x01\x02\xFF", 3) + std::string(300, 'x') + "\n");
    spit(dir_ / "long.scenario", "token Altitude " + std::string(1000000, '9') + "\n");
    spit(dir_ / "bom.scenario", "\xEF\xBB\xBF" "frame only\n");
    spit(dir_ / "unplaced.scenario", "frame a\nclick Vt482_Ind_HSI 0\n");
    spit(dir_ / "one-area.scenario", "frame a\nclick Vt482_Lamp_MIL_Avionics 1\n");
    spit(dir_ / "no-area.scenario", "frame a\nclick Vt482_Ind_VSI 0\n");
    const struct {
        std::string scenario;
        int status;
        const char* says;
    } cases[] = {
        {"binary.scenario", 1, ":1: unknown statement \"\\x01\\x02\\xFFxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
        {"long.scenario", 1, ":1: \"9999999999999999999999999999999999999999...\" is not a number"},
        {"missing.scenario", 1, "missing.scenario: cannot be read: No such file or directory"},
        {"unplaced.scenario", 1, ":2: Vt482_Ind_HSI is not placed in"},
        {"one-area.scenario", 1, ":2: Vt482_Lamp_MIL_Avionics has 1 click area, no area 1\n"},
        {"no-area.scenario", 1, ":2: Vt482_Ind_VSI has 0 click areas, no area 0\n"},
        {"bom.scenario", 0, ""},
    };
    for (const auto& c : cases) {
        Result r = small({"--scenario", (dir_ / c.scenario).string()});
        EXPECT_EQ(r.status, c.status) << c.scenario << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 300u) << "a long value is cut";
    }
    // A face larger than the box the layout leaves for it is told, with both sizes.
    spit(dir_ / "tight.layout", "panel 700 400\ngauge Vt482_Ind_VSI 0 0 100 100\n");
    Result tight = run({"--layout", (dir_ / "tight.layout").string(), "--scenario", (dir_ / "bom.scenario").string(),
                        "--out", (dir_ / "out").string()});
    EXPECT_EQ(tight.status, 0) << tight.err;
    EXPECT_NE(tight.err.find("tight.layout:2: the face of Vt482_Ind_VSI is 294x307, larger than its box 100x100"),
              std::string::npos)
        << tight.err;

    fs::create_directories(dir_ / "blocked");
    spit(dir_ / "blocked" / "out", "a file where the folder should be");
    Result r = run({"--layout", (dir_ / "small.layout").string(), "--scenario", (dir_ / "bom.scenario").string(),
                    "--out", (dir_ / "blocked" / "out").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("it is a file"), std::string::npos) << r.err;
}

// On a terminal a long run shows where it is, on one line that it clears at the end.
TEST_F(Cockpit, ProgressOnATerminal) {
    // Twelve steps of 100000 make 1.2 million updates, long enough for progress to be shown before
    // the single frame at the end.
    std::string steps;
    for (int i = 0; i < 12; ++i) steps += "update 100000\n";
    spit(dir_ / "long.scenario", steps + "frame end\n");
    // script runs the command on a terminal of its own, since output sent straight to a file would
    // not be one. With -e it passes on the command's exit status; its own record goes to
    // /dev/null, and what the terminal showed is caught in a file.
    const std::string command = "script -qec '" COCKPIT_COMMAND " --layout " + (dir_ / "small.layout").string() +
                                " --scenario " + (dir_ / "long.scenario").string() + " --out " +
                                (dir_ / "out").string() + "' /dev/null >" + (dir_ / "terminal").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string shown = slurp(dir_ / "terminal");
    EXPECT_NE(shown.find("\rcockpit: line "), std::string::npos) << shown;
    // The only frame is the last step, so while the updates run the count has to stand at 0 of 1.
    EXPECT_NE(shown.find(" updates, 0 of 1 frames"), std::string::npos) << shown;
    // A return to the start of the line, then the terminal's sequence that erases to its end.
    EXPECT_NE(shown.find("\r\x1b[K"), std::string::npos) << "the progress line is cleared";
    // The first line break in all that was shown must come after the final report begins, so none
    // was written while progress was showing.
    EXPECT_GT(shown.find('\n'), shown.find("cockpit: 2 gauges loaded")) << "the progress keeps to one line";
}

// The project's own command, run as a user types it from the project's folder: the questions
// about the cockpit are answered by the cockpit itself, which names the command typed, and
// none of these cases builds or installs anything.
TEST_F(Cockpit, PanelScriptAnswersWithoutABuild) {
    const std::string version = run({"--version"}).out;
    ASSERT_EQ(version.rfind("cockpit ", 0), 0u) << version;
    const struct {
        const char* command;
        int status;
        std::string out;  // what stdout starts with
        std::string err;  // what stderr starts with
    } cases[] = {
        {"./panel run --help", 0, "usage: ./panel run [option ...]\nRuns the panel through a scenario", ""},
        {"./panel run --version", 0, version, ""},
        {"./panel --version", 0, version, ""},
        {"./panel help", 0, "usage: ./panel [run [cockpit options] | test | help | --version]\n", ""},
        {"./panel bogus", 2, "", "panel: unknown command \"bogus\"\nusage: ./panel [run"},
        {"./panel --bogus", 2, "", "panel: unknown command \"--bogus\"\nusage: ./panel [run"},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const Result r = shell(PROJECT_DIR, c.command);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.command;
        EXPECT_EQ(r.status, c.status) << c.command;
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << c.command << "\n" << r.out;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.command << "\n" << r.err;
        if (c.out.empty()) {
            EXPECT_EQ(r.out, "") << c.command;
        }
        if (c.err.empty()) {
            EXPECT_EQ(r.err, "") << c.command;
        }
    }
}

// A wrong command line ends by naming the command that lists the options: the one the panel
// script says it was run as, else the cockpit's own name.
TEST_F(Cockpit, WrongCommandLineNamesTheCommandTyped) {
    for (const char* typed : {"", "./panel run", "../trainer/panel run"}) {
        ::setenv("COCKPIT_COMMAND", typed, 1);
        Result r = run({"--bogus"});
        ::unsetenv("COCKPIT_COMMAND");
        EXPECT_EQ(r.status, 2);
        const std::string command = *typed ? typed : "cockpit";
        EXPECT_EQ(r.err, "cockpit: unknown argument \"--bogus\"\n(" + command + " --help lists the options)\n");
    }
}

// On a copy of the project with nothing built, the questions about the cockpit build the cockpit
// command alone, say so in one line on stderr, and leave stdout to the cockpit's own answer.
TEST_F(Cockpit, PanelScriptOnAFreshCopyBuildsTheCockpitAlone) {
    const fs::path copy = dir_ / "project";
    fs::create_directories(copy);
    for (const auto& e : fs::directory_iterator(PROJECT_DIR)) {
        const std::string name = e.path().filename().string();
        if (name != "build" && name != "dist" && name != "out" && name != ".git")
            fs::copy(e.path(), copy / name, fs::copy_options::recursive);
    }
    const std::string version = run({"--version"}).out;
    const struct {
        const char* command;
        std::string out;  // what stdout starts with
        std::string err;  // all of stderr
    } cases[] = {
        {"./panel run --help", "usage: ./panel run [option ...]\nRuns the panel through a scenario",
         "panel: building the cockpit command alone (./panel builds the rest)\n"},
        {"./panel run --version", version, ""},
        {"./panel --version", version, ""},
    };
    for (const auto& c : cases) {
        const Result r = shell(copy, c.command);
        EXPECT_EQ(r.status, 0) << c.command << "\n" << r.err;
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << c.command << "\n" << r.out;
        EXPECT_EQ(r.err, c.err) << c.command;
        if (c.command == std::string("./panel run --help")) {
            EXPECT_NE(r.out.find((copy / "host" / "panel" / "default.scenario").string()), std::string::npos)
                << "the help is the copy's own cockpit's\n" << r.out;
        }
    }
    const fs::path modules = copy / "build" / "native" / "modules";
    EXPECT_TRUE(!fs::exists(modules) || fs::is_empty(modules)) << "no gauge was built";
    EXPECT_FALSE(fs::exists(copy / "dist")) << "the Windows build did not run";
}

// What the format page tells a scenario writer: a click reads the values of the last update, not
// the tokens set since; the locator lever, OFF at every load, switches the avionics off again at
// each update; and the log names every event the gauges send.
TEST_F(Cockpit, ClicksSeeTheLastUpdateAndTheLeverKeepsTheAvionicsOff) {
    spit(dir_ / "elt.layout",
         "panel 600 200\ngauge Vt482_Sw_EltMast 0 0 256 134\ngauge Vt482_Lamp_MIL_Avionics 300 0 150 48\n");
    spit(dir_ / "elt.scenario",
         "respond ToggleAvionicsMaster toggle AvionicsMaster\n"
         "token BatteryOnline 1\n"
         "update\n"
         "token MainBusVoltage 28\n"
         "click Vt482_Lamp_MIL_Avionics 0\n"
         "update\n"
         "click Vt482_Lamp_MIL_Avionics 0\n"
         "update\n"
         "click Vt482_Sw_EltMast 0\n"
         "click Vt482_Lamp_MIL_Avionics 0\n"
         "update\n"
         "frame a\n");
    Result r = run({"--layout", (dir_ / "elt.layout").string(), "--scenario", (dir_ / "elt.scenario").string(),
                    "--out", (dir_ / "out").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The log's statement and event lines, the others left out.
    std::istringstream log(slurp(dir_ / "out" / "cockpit.log"));
    std::string steps;
    for (std::string line; std::getline(log, line);)
        if (std::isdigit(static_cast<unsigned char>(line[0])) || line.rfind("  event ", 0) == 0) steps += line + "\n";
    EXPECT_EQ(steps,
              "1: respond ToggleAvionicsMaster toggle AvionicsMaster\n"
              "2: token BatteryOnline 1\n"
              "3: update\n"
              "  event Vt482_Sw_EltMast 66241 EltBatteryCutOff 0\n"
              "4: token MainBusVoltage 28\n"
              "5: click Vt482_Lamp_MIL_Avionics 0\n"
              "6: update\n"
              "  event Vt482_Sw_EltMast 66241 EltBatteryCutOff 0\n"
              "7: click Vt482_Lamp_MIL_Avionics 0\n"
              "  event Vt482_Lamp_MIL_Avionics 66293 ToggleAvionicsMaster 0\n"
              "8: update\n"
              "  event Vt482_Sw_EltMast 66241 EltBatteryCutOff 0\n"
              "  event Vt482_Sw_EltMast 66293 ToggleAvionicsMaster 0\n"
              "9: click Vt482_Sw_EltMast 0\n"
              "10: click Vt482_Lamp_MIL_Avionics 0\n"
              "  event Vt482_Lamp_MIL_Avionics 66293 ToggleAvionicsMaster 0\n"
              "11: update\n"
              "12: frame a\n");
}

// --gauge runs the whole panel, so that a gauge drawn alone shows what it shows in the panel,
// clicks on the other gauges included.
TEST_F(Cockpit, OneGaugeIsDrawnAsInTheWholePanel) {
    // The lamp is placed as 150 by 48, so 75 24 is its middle. The click sends the event, the
    // respond line makes it toggle the token, and the update after it lets the gauge take up the
    // new value before the frame.
    spit(dir_ / "click.scenario",
         "respond ToggleAvionicsMaster toggle AvionicsMaster\ntoken MainBusVoltage 28\nupdate\n"
         "click Vt482_Lamp_MIL_Avionics at 75 24\nupdate\nframe on\n");
    ASSERT_EQ(small({"--scenario", (dir_ / "click.scenario").string()}).status, 0);
    // Kept in memory because the next run replaces out/.
    const std::string whole = slurp(dir_ / "out" / "on" / "Vt482_Lamp_MIL_Avionics.png");
    Result r = small({"--scenario", (dir_ / "click.scenario").string(), "--gauge", "Vt482_Lamp_MIL_Avionics"});
    ASSERT_EQ(r.status, 0) << r.err;
    // With one gauge asked for there is no on.png, the picture of the whole panel, and the frame's
    // folder holds that gauge alone.
    EXPECT_EQ(entries(dir_ / "out"), (std::vector<std::string>{"cockpit.log", "on"}));
    EXPECT_EQ(entries(dir_ / "out" / "on"), (std::vector<std::string>{"Vt482_Lamp_MIL_Avionics.png"}));
    EXPECT_EQ(slurp(dir_ / "out" / "on" / "Vt482_Lamp_MIL_Avionics.png"), whole);
    // The log shows that the click took effect in this run too, so the equal pictures are both of
    // the lamp after it.
    EXPECT_NE(slurp(dir_ / "out" / "cockpit.log").find("event Vt482_Lamp_MIL_Avionics 66293 ToggleAvionicsMaster"),
              std::string::npos);
}

}  // namespace
