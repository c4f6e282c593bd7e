/*
 * Reads the command line, builds the application, checks the assets, starts the game and runs it
 * until it ends.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/Game.h"
#include "engine/console/DebugOverlay.h"
#include "engine/data/AssetCheck.h"
#include "engine/data/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Version.h"

// The try covers the whole body, so a standard exception from any step is printed to stderr and
// gives exit code 1, after locals such as application are destroyed.
int main(int argc, char** argv) try {
    using namespace app;

    std::string dataDir, size;
    bool hasConsole = false;
    CLI::App options("Scrapstorm: drive, shoot, survive the horde.", "scrapstorm");
    options.set_version_flag("--version", fmt::format("Scrapstorm {}", ApplicationVersion()));
    options.add_option("--data-dir", dataDir, "Folder for saves and preferences")->type_name("DIR");
    // CLI11 reads an empty string from a check as success, and other text as the error.
    options.add_option("--size", size, "Window size, such as 720x1280")
        ->type_name("WxH")
        ->check(
            [](const std::string& text) { return Window::ParseSize(text) ? "" : "expected a size such as 720x1280"; });
    options.add_flag("--console", hasConsole, "Add the debug console, opened with the ` key");
    // The macro returns from main itself on bad options, --help or --version.
    CLI11_PARSE(options, argc, argv);

    Application application(
        {.Title = "Scrapstorm", .Size = Window::ParseSize(size)},
        {.AssetsDir = DefaultAssetsDir(),
         .DataDir = dataDir.empty() ? Application::UserDataDir("Scrapstorm") : std::filesystem::path(dataDir),
         .Seed = std::random_device()()});
    application.GetWindow().SetIcon(AssetPath("sprites/art/AppIcon.png"));
    if (hasConsole) World::Get<DebugOverlay>().EnableConsole();
    CheckAssets();
    StartGame();
    application.Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "scrapstorm: {}\n", error.what());
    return 1;
}
