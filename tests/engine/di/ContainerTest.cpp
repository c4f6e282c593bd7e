/*
 * Checks when a container makes its services, by having each constructor add its name to a shared
 * list.
 */
#include "engine/di/Container.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> made;

struct Settings {
    Settings() { made.emplace_back("settings"); }
};
struct Sounds {
    explicit Sounds(Settings&) { made.emplace_back("sounds"); }
};
struct Shop {
    Shop() { made.emplace_back("shop"); }
};
struct Garage {
    Garage() { made.emplace_back("garage"); }
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, EagerServicesAreMadeAtInstallAndTheRestAtTheirFirstUseOnce) {
    // The list is global and outlives a test, so a repeated run would start with old names.
    made.clear();
    Container container;
    const Installer installers[] = {[](Container& services) {
        services.Construct<Shop>().Eager();
        services.Construct<Garage>();
        services.Construct<Settings>();
        services.Construct<Sounds, Settings>().Eager();
    }};
    container.Install(installers);
    // Settings is not eager, but Sounds needs it in its constructor, so it is made just before
    // Sounds. Garage waits for the first Resolve, and the second adds no name.
    EXPECT_THAT(made, testing::ElementsAre("shop", "settings", "sounds"));
    container.Resolve<Garage>();
    container.Resolve<Garage>();
    EXPECT_THAT(made, testing::ElementsAre("shop", "settings", "sounds", "garage"));
}

}  // namespace
}  // namespace engine
