"""Plays on a data folder that takes no writes."""

import os
import resource

from kills import possessions
from monkey import Monkey
from playtest.client import REAL_SAVING, require

# Permissions bind root only without this capability.
UNPRIVILEGED = ["setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"] if os.geteuid() == 0 else []
STARTING_CAR = "Common CarSkinBattleBeetle 0"


def make_read_only(case, game, is_broken):
    for path in [case.data, *case.data.rglob("*")]:
        path.chmod(0o555 if is_broken else 0o755)


def make_full(case, game, is_broken):
    """A file can still be made, but its contents are cut short."""
    most = resource.getrlimit(resource.RLIMIT_FSIZE)[1]
    resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (10 if is_broken else most, most))


def soak_storage(case):
    set_broken = [make_read_only, make_full][case.number % 2]
    if case.number % 4 >= 2:
        case.make_rich()
    case.tally[set_broken.__name__] += 1
    # Only the permissions can be taken away before the start.
    make_read_only(case, None, set_broken is make_read_only)
    try:
        with case.start(fps=15, launcher=UNPRIVILEGED, flags=REAL_SAVING) as game:
            game.look()
            set_broken(case, game, True)
            monkey = Monkey(case, game)
            monkey.play(60)
            monkey.calm_down()
            game.do("console Reset Gems", "console Append Gems 77", "console AddEquipment Wheels1 Epic 1", "wait 3")
            require(any("Error saving data" in line for line in game.log), "the log does not tell of the failed saves")
            set_broken(case, game, False)
            owned = possessions(game.look())
            game.do("wait 2.2")
            game.kill()
    finally:
        make_read_only(case, None, False)
    with case.start(fps=10) as game:
        found = possessions(game.look())
        # Fuel comes by itself.
        del owned["Fuel"], found["Fuel"]
        # So does the first car, after the console has cleared the inventory.
        del owned[STARTING_CAR], found[STARTING_CAR]
        require(found == owned, f"not saved once it could be: lost {dict(owned - found)}, gained {dict(found - owned)}")
        game.do("wait 3")
        require(game.look()["scene"] != "Loading", "the consent was lost")
