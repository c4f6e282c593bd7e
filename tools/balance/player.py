"""A fresh install of the game, played through the playtest driver."""

import tempfile
from contextlib import contextmanager
from dataclasses import dataclass, field
from pathlib import Path

from playtest.client import Game

LEVELS = ["Desert", "Winter3", "BrokenTown", "City"]
RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary"]
LONGEST_RUN = 1500


@dataclass
class Run:
    """What happened in one run. Times are seconds on the run's clock."""

    level: str = ""
    won: bool = False
    seconds: float = 0
    first_card: float = None
    # Between two level-ups with no boss between them.
    card_gaps: list = field(default_factory=list)
    # Only those that the boss lost.
    boss_fights: list = field(default_factory=list)
    evolved: bool = False


@contextmanager
def fresh_install(build, seed):
    with tempfile.TemporaryDirectory() as saves, tempfile.TemporaryDirectory() as record:
        with Player(build, Path(saves), Path(record), seed) as player:
            yield player


class Player(Game):
    def buttons(self):
        self.look()
        return super().buttons()

    def wait_for(self, condition, what):
        for _ in range(120):
            if condition():
                return
            self.do("wait 0.5")
        raise RuntimeError(f"{what} did not come; the buttons are {self.buttons()}")

    def tap(self, button):
        """Waits for the button, taps it and lets the screen come to rest."""
        self.wait_for(lambda: button in self.buttons(), button)
        self.do(f"tap {button}")
        self.do("wait 0.7")

    def await_run(self):
        self.wait_for(lambda: self.look()["run"], "the run")

    def play(self, revive=False, command="autoplay 0.3"):
        """Plays the run up to its result, repeating the command and looking after each."""
        self.await_run()
        run = Run()
        last_card = boss_start = None
        had_cards = False
        while run.seconds < LONGEST_RUN:
            self.do(command)
            look = self.look()
            state, dialogs = look["run"], look["dialogs"]
            run.seconds = now = look["counters"]["Time"]

            has_cards = "InRaceRewardDialog" in dialogs
            if has_cards and not had_cards:
                if run.first_card is None:
                    run.first_card = now
                if last_card is not None:
                    run.card_gaps.append(now - last_card)
                last_card = now
            had_cards = has_cards

            if state["boss_health"] is not None:
                last_card = None
                boss_start = now if boss_start is None else boss_start
            elif boss_start is not None:
                if state["health"] > 0:
                    run.boss_fights.append(now - boss_start)
                boss_start = None

            if state["result"]:
                run.level, run.won = state["level"], state["result"] == "Victory"
                run.evolved = any("Evol" in group for group in state["groups"])
                return run
            if "ReviveDialog" in dialogs:
                self._answer_revive(revive)
            elif dialogs and not command.startswith("autoplay"):
                self.tap(f"{dialogs[-1]}/{'card0' if has_cards else 'close'}")
                self.do("wait 1")
        raise RuntimeError(f"the run does not end: {state}")

    def _answer_revive(self, revive):
        self.tap("ReviveDialog/ad" if revive else "ReviveDialog/close")
        self.wait_for(lambda: "ReviveDialog" not in self.look()["dialogs"], "the end of the revive offer")
