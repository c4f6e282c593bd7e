/*
 * Checks that file writes happen behind the frames, in order, and report success only when file
 * and folder have both been synced. Each queued write adds a line to a shared list of reports, and
 * tests compare that list with what is on the disk. Stalls come from a named pipe and sync
 * failures from an object that injects them while it is in scope.
 */
#include "engine/data/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/Files.h"
#include "engine/platform/Lifecycle.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FileWriterTest : public EngineTest {
protected:
    FileWriterTest() { World::Get<FileWriter>(); }

    void Write(const std::string& name, const std::string& contents) {
        // The report runs after this method may have returned, so the lambda holds copies of both
        // strings.
        FileWriter::Write(DataPath(name), contents, *this, [=, this](const std::system_error* failure) {
            Reports.push_back(failure ? name + " failed" : contents);
        });
    }

    std::vector<std::string> Reports;
};

TEST_F(FileWriterTest, FramesGoOnWhileTheDiskStallsAndTheOrderIsKept) {
    // Opening a pipe blocks until somebody reads it, and syncing it fails.
    const auto stall = DataPath("slow.tmp");
    ASSERT_EQ(mkfifo(stall.c_str(), 0600), 0);
    Write("slow", "never");
    Write("goods", "gained");
    Write("money", "paid");
    Write("goods", "replaced");
    // Takes the place of "replaced", which waits directly before it and gets no report. "gained"
    // stays, because the write of money stands between them and the order must hold.
    Write("goods", "gained again");
    {
        // Without this the wait below would hang, since nobody reads the pipe yet.
        const FileWriter::NoWaiting noWaiting;
        FileWriter::WaitForDisk();
    }
    RunFrames(3);
    EXPECT_THAT(Reports, IsEmpty());
    EXPECT_FALSE(ReadFile(DataPath("goods")));

    const int reader = open(stall.c_str(), O_RDONLY);
    // Suspending finishes the queue and delivers its reports before it returns. The reader stays
    // open until then, so that the write into the pipe has somewhere to go.
    Lifecycle::Get().SetSuspended(true);
    close(reader);
    EXPECT_THAT(Reports, ElementsAre("slow failed", "gained", "paid", "gained again"));
    EXPECT_EQ(ReadFile(DataPath("goods")), "gained again");

    Write("money", "in the background");
    EXPECT_EQ(ReadFile(DataPath("money")), "in the background");
}

TEST_F(FileWriterTest, AWriteIsDoneOnlyOnceItsFolderIsOnTheDisk) {
    {
        DiskFaults faults;
        faults.FailSyncs(DataDir());
        Write("goods", "gained");
        FileWriter::WaitForDisk();
        EXPECT_THROW(WriteFileAtomically(DataPath("money"), "paid"), std::system_error);
        EXPECT_THAT(faults.SyncedFolders(), ElementsAre(DataDir(), DataDir()))
            << "each write handed its own folder to the sync";
    }
    Write("goods", "gained again");
    FileWriter::WaitForDisk();
    EXPECT_THAT(Reports, ElementsAre("goods failed", "gained again"));
}

TEST_F(FileWriterTest, AFolderThatItsFileSystemCannotSyncFailsNoWriteAndIsLoggedOnce) {
    // The listener belongs to the fixture and can outlive this body, so it shares the counter and
    // does not refer to a local.
    const auto warnings = std::make_shared<int>(0);
    Log::Listen(this, [warnings](LogLevel, std::string_view text) {
        if (text.find("cannot sync a folder") != text.npos) ++*warnings;
    });
    for (const std::errc answer : {std::errc::not_supported, std::errc::operation_not_supported,
                                   std::errc::invalid_argument, std::errc::not_supported}) {
        DiskFaults faults;
        faults.FailSyncs(DataDir(), answer);
        Write("goods", "gained");
        FileWriter::WaitForDisk();
    }
    EXPECT_THAT(Reports, ElementsAre("gained", "gained", "gained", "gained"));
    EXPECT_EQ(*warnings, 1);
    EXPECT_TRUE(WasLogged("cannot sync a folder (Operation not supported)"));
}

TEST_F(FileWriterTest, EveryFolderThatAWriteMakesIsSyncedIntoTheOneAboveIt) {
    const auto models = DataDir() / "Data" / "Models";
    {
        DiskFaults faults;
        faults.FailSyncs(DataDir());
        EXPECT_THROW(WriteFileAtomically(models / "Wallet", "1"), std::system_error);
        // A folder left behind would look finished to the next attempt, which would then skip
        // syncing its parent.
        EXPECT_FALSE(std::filesystem::exists(DataDir() / "Data")) << "to be made, and synced, again";
    }
    DiskFaults faults;
    WriteFileAtomically(models / "Wallet", "1");
    // Making Data changes DataDir, making Models changes Data, and the file itself changes Models:
    // hence three syncs, from the top down.
    EXPECT_THAT(faults.SyncedFolders(), ElementsAre(DataDir(), DataDir() / "Data", models));
}

TEST_F(FileWriterTest, QuittingWritesWhatIsLeft) {
    for (const char* name : {"a", "b", "c"}) Write(name, name);
    StopWorld();
    EXPECT_EQ(ReadFile(DataDir() / "c"), "c");
}

}  // namespace
}  // namespace engine
