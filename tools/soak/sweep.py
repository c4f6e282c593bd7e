"""Plays a few set sessions once for every single disk fault that they can meet: an I/O error at each call that they make
on the data folder's files, and a full disk at each one that writes, syncs or creates. Each is followed by a start on a
sound disk, which must find what some moment of the faulty session had.

A case is one fault. Those that once found something come first, then the rest in an order of which any first few are
spread over them all, so that `--cases` chooses how much of the sweep to run; beyond its end a case does nothing. The
calls are counted once for a build, with strace, and kept in `soak/sweep/`.
"""

import collections
import contextlib
import dataclasses
import fcntl
import json
import os
import re
import shutil
import zlib
from pathlib import Path

from case import BALANCES, LEVELS
from playtest.client import REAL_SAVING, Finding, Game, require
from traces import named_paths, system_calls

MODELS = ["TutorDataModel", "TimerModel", "QuestsModelContainer", "PurchaseModelsContainer", "LevelsModelContainer",
          "GameStateModel", "EquipmentModelContainer", "CountServiceModel"]
MODEL_FILES = [f"Data/Models/{model}.mvd{suffix}" for model in MODELS
               for suffix in ("", ".tmp", ".interim", ".interim.tmp", ".interim.old", ".damaged", ".interim.damaged")]
OTHER_FILES = [f"{name}{suffix}" for name in ("preferences.json", "analytics.jsonl") for suffix in ("", ".tmp", ".damaged")]
FOLDERS = ["", "Data", "Data/Models", "Debug", "Debug/Models"]
PATHS = [*MODEL_FILES, *OTHER_FILES, *FOLDERS]
# Every call of these on those paths is counted. A call on a descriptor belongs to the path that it was opened on.
KINDS = {"open": ["openat"], "stat": ["newfstatat", "statx", "fstat"], "read": ["read", "pread64"],
         "write": ["write", "pwrite64", "ftruncate"], "fsync": ["fsync", "fdatasync"],
         "rename": ["rename", "renameat", "renameat2"], "unlink": ["unlink", "unlinkat"], "mkdir": ["mkdir", "mkdirat"],
         "directory read": ["getdents64"]}
CALLS = [call for calls in KINDS.values() for call in calls]
# Those that a full disk can fail.
FILLING = {"write", "pwrite64", "ftruncate", "fsync", "fdatasync", "mkdir", "mkdirat", "rename", "renameat",
           "renameat2"}
COUNTERS = "Data/Models/CountServiceModel.mvd"
ANALYTICS = "analytics.jsonl"
# The saves that a look does not show in whole, read from the files: the levels' records among them. The recovery
# timer holds only time stamps that move by themselves.
SAVED = ["TutorDataModel", "QuestsModelContainer", "PurchaseModelsContainer", "GameStateModel", "LevelsModelContainer"]
# How the game scrambles its saves.
SCRAMBLE = 0xA7
# The log tells of a model whose file could not be read at the start.
UNREAD = re.compile(r"(?:Interim file|File) for \[(\w+)\] (?:cannot be read|is missing or damaged, and .* cannot be read)")
# The leak check stops the threads by tracing them, which it cannot do under strace.
ENVIRONMENT = ["env", "ASAN_OPTIONS=detect_leaks=0"]
# Permissions bind root only without these capabilities.
BLIND = "-dac_override,-dac_read_search"
UNPRIVILEGED = ["setpriv", f"--bounding-set={BLIND}", f"--inh-caps={BLIND}"] if os.geteuid() == 0 else []
TRACED = ("-f", "-qq", "-y", "-s", "0")

# Faults that once found something, as `Fault.name` gives them: they come first. An I/O error at the first look at any
# model's interim file stopped the start.
FOUND = [*(f"{session}: EIO at newfstatat #1 of Data/Models/{model}.mvd.interim"
           for session in ("fresh", "rich", "unreadable", "readable again") for model in MODELS),
         # The log, whose size could not be learned, was trimmed of its oldest event.
         "rich: EIO at newfstatat #1 of analytics.jsonl"]
# The fixed part takes, besides those, one fault in this many, chosen by its name alone, so that every build that makes
# a call fails the same ones.
FIXED_SHARE = 15


@dataclasses.dataclass(frozen=True)
class Session:
    name: str
    steps: list
    # The data folder that it starts from, made by the session of that name or by `make` from nothing.
    after: str = ""
    make: object = None
    # The save of the counters cannot be read in it and in the start that follows it.
    is_unreadable: bool = False


# What the start after a faulty session does.
AFTER = [["wait 2"]]


def make_rich(build, data, record):
    """A player past the tutorial who owns plenty, with three copies of a gun to merge."""
    with Game(build, data, record, fps=15, flags=REAL_SAVING) as game:
        game.do("skip-tutorial", "wait 2", "tap consent/accept", "wait 6")
        game.do(*(f"console Append {name} 5000" for name in BALANCES), *(f"console Open {name}" for name in LEVELS))
        game.do("console AddEquipments WeaponJustAGun Common 0 3", "console AddEquipment WheelsRegular Rare 2",
                "wait 2.5")
    # Events of earlier days, which no fault may take away.
    with open(data / ANALYTICS, "a") as log:
        for day in (2, 1):
            parameters = {"price_type": "KeyGold", "item_id": "CoolChestForKey", "price": "1"}
            print(json.dumps({"time": 1893456000 - 86400 * day, "backend": "events", "event": "shop_item_buy",
                              "parameters": parameters}, separators=(",", ":")), file=log)


SESSIONS = [
    Session("fresh", [["wait 2"], ["skip-tutorial", "tap consent/accept"], ["wait 6"]]),
    Session("rich", [["console Append Money 500", "wait 2.5"],
                     ["tap nav/shop", "wait 1", "tap shop/CoolChestForKey", "wait 3", "tap ChestOpenDialog/close"],
                     ["tap nav/equipment", "wait 1", "tap equipment/merge", "wait 1",
                      *(f"tap MergeEquipmentDialog/{name}" for name in ("item0", "item1", "item2", "merge")),
                      "wait 1", "tap MergeEquipmentDialog/close"],
                     ["wait 1", "tap equipment/item0", "wait 0.5", "tap equipment/info", "wait 1",
                      "tap EquipmentInfoDialog/upgrade", "wait 1", "tap EquipmentInfoDialog/close"]],
            make=make_rich),
    Session("unreadable", [["console Append Money 777", "wait 2.5"], ["console Append Gems 5"]], after="rich",
            is_unreadable=True),
    Session("readable again", [["wait 1"], ["console Append Money 3", "wait 2.5"]], after="unreadable"),
    # A run to its end, which records the time and pays.
    Session("run", [["wait 1", "race Desert", "console Append Time 900", "wait 2"],
                    ["wreck", "wait 3", "tap ReviveDialog/close", "wait 3"], ["tap ResultDialog/close", "wait 3"]],
            after="rich"),
]


def progress(state):
    """What a look shows of each saved thing."""
    items = sorted((item["rarity"], item["id"], item["level"], item["equipped"]) for item in state["equipment"])
    return {"CountServiceModel": tuple(state["counters"][name] for name in BALANCES),
            "EquipmentModelContainer": tuple(items), "LevelsModelContainer": tuple(sorted(state["unlocked"])),
            "preferences": any(name.startswith("consent/") for name in (b["name"] for b in state["buttons"]))}


@dataclasses.dataclass(frozen=True)
class Fault:
    session: str
    call: str
    path: str
    # Of the calls of that name on that path in the session, counted from 1.
    number: int
    error: str

    @property
    def name(self):
        return f"{self.session}: {self.error} at {self.call} #{self.number} of {self.path or '.'}"


def read_save(path):
    """What a save holds, or None when it is not there or cannot be read whole."""
    try:
        return json.loads(bytes(byte ^ SCRAMBLE for byte in path.read_bytes()).decode())
    except (OSError, ValueError):
        return None


def saved(data):
    """For each save that a look does not show, what its file and its interim file hold, as the game could read them:
    None for neither."""
    found = {}
    for model in SAVED:
        files = [data / f"Data/Models/{model}.mvd{suffix}" for suffix in ("", ".interim")]
        found[model] = [value for file in files if (value := read_save(file)) is not None] or [None]
    return found


def logged_events(data):
    """The whole lines of the analytics log."""
    try:
        text = (data / ANALYTICS).read_text(errors="replace")
    except OSError:
        return []
    return text[:text.rfind("\n") + 1].splitlines()


def is_kept_in_order(lines, log):
    remaining = iter(log)
    return all(line in remaining for line in lines)


def normal(value):
    """As it comes back from the calls' file."""
    return json.loads(json.dumps(value))


class Sweep:
    """The sessions' calls, counted once for a build, with what the session showed and logged on a sound disk."""

    def __init__(self, build):
        self.build, self.folder = build, build / "soak" / "sweep"
        self.folder.mkdir(parents=True, exist_ok=True)
        stamp = [(build / "playtest").stat().st_mtime_ns, repr(SESSIONS), PATHS, CALLS, SAVED, AFTER,
                 zlib.crc32(Path(__file__).read_bytes())]
        with open(self.folder / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            counted = self.folder / "calls.json"
            if not counted.exists() or json.loads(counted.read_text())["stamp"] != stamp:
                shutil.rmtree(self.folder / "sessions", ignore_errors=True)
                counted.write_text(json.dumps({"stamp": stamp, "sessions": self._count()}))
            self.sessions = json.loads(counted.read_text())["sessions"]
        self.faults = self._order()
        self.fixed = sorted((fault for fault in self.faults if fault.name in FOUND or is_in_fixed_spread(fault)),
                            key=lambda fault: (fault.name not in FOUND, fault.name))

    def data_before(self, session):
        return self.folder / "sessions" / session.name / "before"

    def _count(self):
        counted = {}
        for session in SESSIONS:
            before = self.data_before(session)
            if session.after:
                shutil.copytree(self.folder / "sessions" / session.after / "after", before)
            else:
                before.mkdir(parents=True)
                if session.make:
                    session.make(self.build, before, self._fresh_record(session, "making"))
            data = before.parent / "played"
            shutil.copytree(before, data)
            record = self._fresh_record(session, "counting")
            trace = record / "trace"
            run = Run(self, session, data, record / "game",
                      [*TRACED, "-o", trace, *path_options(data, PATHS), "-e", f"trace={','.join(CALLS)}"])
            run.play()
            traced = {str(data / name) if name else str(data): name for name in PATHS}
            counted[session.name] = {
                "calls": [[thread, call, text, names] for thread, call, *_, text in system_calls(trace.read_text())
                          if (names := [traced[path] for path in named_paths(text) if path in traced])],
                "unread": sorted(unread_models(run.log)), "first": normal(run.moments[0]),
                "saves": normal(run.saves)}
            shutil.copytree(data, before.parent / "after")
        counted["defaults"] = self._defaults()
        return counted

    def _defaults(self):
        """For each model, what the start after a fresh install shows and saves when that model then has no file: how
        the sweep's next start brings back a model that had none, once the progress that a faulty session made in it is
        given up, and what that start then does with the others, as a tutorial begun again does."""
        session = SESSIONS[0]
        defaults = {}
        for model in MODELS:
            data = self.folder / "sessions" / "defaults" / model
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(self.folder / "sessions" / session.name / "after", data)
            for file in (data / "Data/Models").glob(f"{model}.mvd*"):
                file.unlink()
            run = Run(self, session, data, self._fresh_record(session, f"defaults of {model}"))
            run.play(steps=AFTER)
            defaults[model] = {"shown": run.moments[-1], "saved": run.saves[-1]}
        return normal(defaults)

    def _fresh_record(self, session, what):
        record = self.folder / "sessions" / session.name / what
        shutil.rmtree(record, ignore_errors=True)
        record.mkdir(parents=True)
        return record

    def _order(self):
        faults = []
        for session in SESSIONS:
            seen = collections.Counter()
            for _, call, text, paths in self.sessions[session.name]["calls"]:
                seen[call, paths[0]] += 1
                errors = ["EIO", "ENOSPC"] if call in FILLING or call == "openat" and "O_CREAT" in text else ["EIO"]
                faults += [Fault(session.name, call, paths[0], seen[call, paths[0]], error) for error in errors]
        found = [fault for fault in faults if fault.name in FOUND]
        rest = [fault for fault in faults if fault.name not in FOUND]
        width = max(len(rest) - 1, 1).bit_length()
        spread = sorted(range(len(rest)), key=lambda index: int(f"{index:0{width}b}"[::-1], 2))
        return found + [rest[index] for index in spread]

    def target(self, fault):
        """The paths to trace and the number of the call among them, so that strace, which counts the calls of each
        thread on its own, fails that call and, if some choice of paths allows it, no other."""
        same = [(thread, paths) for thread, call, _, paths in self.sessions[fault.session]["calls"] if call == fault.call]
        position = [index for index, (_, paths) in enumerate(same) if paths[0] == fault.path][fault.number - 1]
        thread = same[position][0]

        def counts(chosen):
            """The number of the call in its thread, and the most calls that another thread makes."""
            number = sum(1 for other, paths in same[:position + 1] if other == thread and chosen & set(paths))
            others = collections.Counter(other for other, paths in same if other != thread and chosen & set(paths))
            return number, max(others.values(), default=0)

        def margin(chosen):
            number, others = counts(chosen)
            return number - others

        names = {fault.path}
        while margin(names) <= 0:
            # Paths of that thread's earlier calls raise the number past the other threads' counts.
            candidates = {name for other, paths in same[:position] if other == thread for name in paths} - names
            best = max(sorted(candidates), key=lambda name: margin(names | {name}), default=None)
            if best is None or margin(names | {best}) <= margin(names):
                return [fault.path], counts({fault.path})[0]
            names.add(best)
        return sorted(names), counts(names)[0]


def path_options(data, names):
    return [option for name in names for option in ("-P", str(data / name) if name else str(data))]


class Run:
    """One session, played under strace when it is given options, and what each of its looks showed."""

    def __init__(self, sweep, session, data, record, strace_options=()):
        self.sweep, self.session, self.data, self.record = sweep, session, data, record
        self.launcher = [*ENVIRONMENT, "strace", *strace_options] if strace_options else []
        if session.is_unreadable:
            self.launcher = [*UNPRIVILEGED, *self.launcher]
        self.moments, self.log = [], []
        # What the saves that a look does not show held at each moment, the start and the quit included.
        self.saves = []

    def play(self, steps=None):
        with unreadable_counters(self.data, self.session.is_unreadable):
            game = Game(self.sweep.build, self.data, self.record, fps=15, launcher=self.launcher, flags=REAL_SAVING)
            self.saves.append(saved(self.data))
            try:
                with game:
                    self.moments.append(progress(game.look()))
                    for step in self.session.steps if steps is None else steps:
                        # A file that could not be read leaves a screen that lacks what the session taps next.
                        for command in step:
                            game.attempt(command)
                        self.moments.append(progress(game.look()))
                        self.saves.append(saved(self.data))
                    game.quit()
            finally:
                self.log = game.log
            self.saves.append(saved(self.data))


@contextlib.contextmanager
def unreadable_counters(data, is_unreadable):
    path = data / COUNTERS
    if is_unreadable:
        path.chmod(0)
    try:
        yield
    finally:
        if is_unreadable and path.exists():
            path.chmod(0o644)


def unread_models(log):
    return {found[1] for line in log if (found := UNREAD.search(line))}


def is_in_fixed_spread(fault):
    return zlib.crc32(fault.name.encode()) % FIXED_SHARE == 0


def soak_sweep(case, fixed=False):
    sweep = Sweep(case.build)
    faults = sweep.fixed if fixed else sweep.faults
    if case.number >= len(faults):
        case.tally["cases past the last fault"] += 1
        return
    fault = faults[case.number]
    case.tally[f"faults in {fault.session}"] += 1
    try:
        case.tally["faults tried"] += try_fault(case, sweep, fault)
    except Finding as finding:
        raise Finding(f"{fault.name}: {finding}") from None


def soak_fixed_sweep(case):
    soak_sweep(case, fixed=True)


# Unless told otherwise, the fixed part runs all of its faults.
soak_fixed_sweep.cases = lambda build: len(Sweep(build).fixed)


def try_fault(case, sweep, fault):
    """Whether the fault came, and was tried."""
    session = next(session for session in SESSIONS if session.name == fault.session)
    names, number = sweep.target(fault)
    shutil.copytree(sweep.data_before(session), case.data, dirs_exist_ok=True)
    trace = case.folder / "trace"
    faulty = Run(sweep, session, case.data, case.folder / "faulty",
                 [*TRACED, "-o", trace, *path_options(case.data, names), "-e", f"trace={fault.call}",
                  "-e", f"inject={fault.call}:error={fault.error}:when={number}"])
    faulty.play()
    injected = [line for line in trace.read_text().splitlines() if line.endswith("(INJECTED)")]
    if not injected:
        # The writer's thread may take two saves of a file as one, and so make fewer calls than when they were counted.
        case.tally["faults whose call did not come"] += 1
        return False
    path = str(case.data / fault.path) if fault.path else str(case.data)
    # A fault that missed its call would pass without showing anything.
    require(re.search(rf'["<]{re.escape(path)}[">]', injected[0]), f"strace failed {injected[0]} instead")
    # Another thread's call of the same number fails too when no choice of paths tells them apart, or when what the
    # fault made it do reaches that number. Such a pair is still a fault that a disk could make.
    case.tally["faults that came with the same in another thread"] += len(injected) > 1
    damaged = sorted(str(found.relative_to(case.data)) for found in case.data.rglob("*.damaged*"))
    require(not damaged, f"it left {damaged}")

    after = Run(sweep, session, case.data, case.folder / "next")
    after.play(steps=AFTER)
    require(not any("Corrupted" in line for line in after.log), "the next start found a damaged file")
    require(not any("The preferences are damaged" in line for line in after.log),
            "the next start found the preferences damaged")
    events = logged_events(sweep.data_before(session))
    require(is_kept_in_order(events, logged_events(case.data)),
            f"the analytics log lost some of the {len(events)} events that it had before the session")
    # The one loss that is meant: what a model earned while its file could not be read stays beside the file, and the
    # model comes back as it was before the session, or as a fresh install has it when it had no file.
    baseline = sweep.sessions[session.name]
    exempt = unread_models(faulty.log) - set(baseline["unread"])
    unfiled = [sweep.sessions["defaults"][model] for model in exempt
               if not (sweep.data_before(session) / f"Data/Models/{model}.mvd").exists()]
    for model, value in normal(after.moments[-1]).items():
        allowed = [normal(moment)[model] for moment in faulty.moments]
        if model in exempt:
            allowed.append(baseline["first"][model])
        allowed += [defaults["shown"][model] for defaults in unfiled]
        require(value in allowed, f"the next start has {model} at {value}, which the session never had: {allowed}")
    for model, values in normal(after.saves[-1]).items():
        allowed = [value for moment in [*normal(faulty.saves), baseline["saves"][-1]] for value in moment[model]]
        if model in exempt:
            allowed += baseline["saves"][0][model]
        allowed += [value for defaults in unfiled for value in defaults["saved"][model]]
        require(values[0] in allowed, f"the next start saved {model} as {values[0]}, which the session never had")
    return True
