/*
 * Serves commands from standard input against a game in this process and writes a reply to
 * standard output after each one. Options are parsed first, then the process is prepared (parent,
 * signals, output), and only then are the driver, the world and the game set up, in that order.
 * The loop ends at the end of input, on a signal or when the game asks to quit, and main then
 * returns 0; an exception gives 1.
 */
#include <sys/prctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/Game.h"
#include "engine/core/Time.h"
#include "engine/data/AssetCheck.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/Screen.h"
#include "playtest/Driver.h"

using namespace app;

namespace {

// Set by the signal handler and polled by the command loop and by the subscriber in main. A
// handler may write little else than a flag of this type.
volatile std::sig_atomic_t wasSignalled = 0;

/// A signal also interrupts the wait for the next command.
void QuitOnSignals() {
    // The zeroed flags leave out SA_RESTART, so a blocked read fails instead of resuming and
    // std::getline returns.
    struct sigaction action{};
    action.sa_handler = [](int) { wasSignalled = 1; };
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

/// The driver serves whatever started it, a tracer included, and ends with it however that one ends: killed, or
/// timed out while the game hung, it leaves no game behind.
void EndWithParent() {
    // Read before the prctl call and compared after it: a parent that dies in between sends no
    // signal, but its child then has another parent.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
}

/// Keeps standard output for the replies alone: whatever else is printed goes to the log.
std::FILE* TakeStandardOutput() {
    // The copy has to be made before dup2, which closes the original descriptor. If standard
    // output is closed, dup gives -1 and fdopen then returns null.
    std::FILE* const replies = fdopen(dup(STDOUT_FILENO), "w");
    if (!replies) throw std::runtime_error("standard output is closed");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return replies;
}

// Nothing may follow the final Z, because strptime returns the place where it stopped and that has
// to be the end of the text. timegm reads the fields as UTC whatever the local time zone is:
// 1970-01-01T00:00:10Z gives the epoch's ticks plus ten seconds of ticks.
std::optional<int64_t> ParseUtcTicks(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
    if (!end || *end) return std::nullopt;
    return Time::UnixEpochTicks + timegm(&time) * Time::TicksPerSecond;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string dataDir, size = "720x1280", now = "2030-01-01T12:00:00Z";
    uint64_t seed = 1;
    int fps = 60;
    bool hasSavingThread = false;
    CLI::App options("Plays Scrapstorm on a simulated clock, one command a line from standard input.", "playtest");
    options.option_defaults()->always_capture_default();
    options.add_option("--data-dir", dataDir, "Folder for saves and preferences")->required();
    options.add_option("--seed", seed, "Seed of the game's randomness");
    // CLI11 takes an empty string from a check as acceptance and any other as the error message.
    options.add_option("--size", size, "Screen size")->check([](const std::string& text) {
        return Window::ParseSize(text) ? "" : "expected a size such as 720x1280";
    });
    options.add_option("--fps", fps, "Frames in a simulated second")->check(CLI::Range(10, 1000));
    options.add_option("--now", now, "The wall clock at the start")->check([](const std::string& text) {
        return ParseUtcTicks(text) ? "" : "expected a time such as 2030-01-01T12:00:00Z";
    });
    options.add_flag("--saving-thread", hasSavingThread, "Write files on a thread, as the real game does");
    // Returns from main after --help or a bad option. This comes before standard output is taken
    // over, so the help text still reaches the caller there.
    CLI11_PARSE(options, argc, argv);
    EndWithParent();
    QuitOnSignals();
    std::FILE* const replies = TakeStandardOutput();

    playtest::Driver driver(fps);
    const World world({DefaultAssetsDir(), dataDir, seed, ParseUtcTicks(now)});
    // A command can run for many frames, during which the loop below does not look at the flag.
    // Here a signal becomes a quit request, which long commands such as Autoplayer::Play test
    // between frames.
    World::At(Phase::Destruction).Subscribe(&driver, [] {
        if (wasSignalled) Lifecycle::Get().RequestQuit();
    });
    // The check on the option has already parsed this text, so the optional holds a value.
    Screen::Get().Resize(*Window::ParseSize(size));
    Device::Get().SystemLanguage = Application::SystemLanguage();
    CheckAssets();
    if (hasSavingThread) World::Get<FileWriter>();
    StartGame();

    // Both quit tests stand before std::getline, so a quit during a command does not wait for one
    // more line.
    for (std::string line; !wasSignalled && !Lifecycle::Get().IsQuitRequested() && std::getline(std::cin, line);) {
        // A blank line gets no reply at all, so a caller that counts replies must not count it.
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        const Json reply = driver.Execute(line);
        // The simulated clock must not run away from the disk.
        FileWriter::WaitForDisk();
        fmt::print(replies, "{}\n", reply.Dump());
        // A pipe is buffered in blocks; without the flush the reply would stay here while the
        // caller waits for it.
        std::fflush(replies);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
