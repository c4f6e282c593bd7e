"""One running `playtest`, and what must hold whenever one looks at it."""

import contextlib
import ctypes
import json
import os
import select
import shlex
import shutil
import signal
import subprocess
import time

# Long enough for the slowest command under the sanitizers on a busy machine.
HANG_SECONDS = 240
# Saves are written as in the real game, at the price of an exact repeat when they fail.
REAL_SAVING = ["--saving-thread"]
START = "2030-01-01T12:00:00Z"
# The console answers an index that is out of range with an error.
REFUSAL = "[error] Remote config doesn't contain parameter"
ENVIRONMENT = {"PATH": os.environ["PATH"], "UBSAN_OPTIONS": "print_stacktrace=1", "MESA_SHADER_CACHE_DISABLE": "true",
               "LP_NUM_THREADS": "1"}


PR_SET_PDEATHSIG, PR_SET_CHILD_SUBREAPER = 1, 36
LIBC = ctypes.CDLL(None, use_errno=True)


def die_with_parent(parent):
    """Ends this process with `parent`, however that ends; it may have ended already."""
    LIBC.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    if os.getppid() != parent:
        os._exit(1)


def start(command, **options):
    """A program in a process group of its own, with all that it starts: it dies with this process, and `end` ends it.
    Orphans of the group, such as a traced game whose tracer was killed, come back here to be waited for."""
    LIBC.prctl(PR_SET_CHILD_SUBREAPER, 1)
    parent = os.getpid()
    return subprocess.Popen(command, process_group=0, preexec_fn=lambda: die_with_parent(parent), **options)


def end(process):
    """Kills a program that `start` started and whatever it started, and waits until none of them is left."""
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGKILL)
    process.wait()
    with contextlib.suppress(ChildProcessError):
        while True:
            os.waitpid(-process.pid, 0)


class Finding(Exception):
    """Something is wrong with the game."""


def require(condition, message):
    if not condition:
        raise Finding(message)


class Game:
    """Leaves in `record` the saves it started from, its commands and its log, so that it can be played again."""

    def __init__(self, build, data, record, seed=1, size=(720, 1280), fps=60, now=START, language="en", launcher=(),
                 flags=()):
        options = ["--seed", str(seed), "--size", "{}x{}".format(*size), "--fps", str(fps), "--now", now, *flags]
        shutil.copytree(data, record / "data")
        (record / "options").write_text(f"LANG={language} {shlex.join(options)}\n")
        self.record, self.size, self.fps = record, size, fps
        self.commands, self.log, self.state = [], [], None
        self._unread_log = b""
        # Python ignores SIGXFSZ, and so does the game then: a write beyond a size limit just fails.
        self.process = start([*launcher, build / "playtest", "--data-dir", data, *options], bufsize=0,
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             env={**ENVIRONMENT, "LANG": language}, restore_signals=False)
        os.set_blocking(self.process.stderr.fileno(), False)

    def __enter__(self):
        return self

    def __exit__(self, error_type, *_):
        try:
            if not error_type and self.process.poll() is None:
                self.quit()
        finally:
            self.kill()
            with self.process:
                self._read_log()
            (self.record / "commands").write_text("".join(line + "\n" for line in self.commands))
            (self.record / "log").write_text("".join(line + "\n" for line in self.log))

    def kill(self):
        """Also a tracer's game, which outlives a tracer killed alone."""
        end(self.process)

    def quit(self):
        logged = len(self.log)
        self.send("quit")
        while self._read_reply():
            pass
        require(self.process.wait() == 0, self._describe_end())
        self._require_clean_log(logged)

    def send(self, command):
        self.commands.append(command)
        try:
            self.process.stdin.write(command.encode() + b"\n")
        except BrokenPipeError:
            raise Finding(self._describe_end()) from None

    def attempt(self, command):
        """The reply to a command that the driver may refuse."""
        logged = len(self.log)
        self.send(command)
        reply = self._read_reply()
        if not reply:
            raise Finding(self._describe_end())
        self._require_clean_log(logged)
        return json.loads(reply)

    def do(self, *commands):
        """The last reply."""
        for command in commands:
            reply = self.attempt(command)
            require(reply["ok"], f"'{command}' failed: {reply.get('error')}")
        return reply

    def look(self):
        self.state = state = self.do("look")
        run, dialogs = state["run"], state["dialogs"]
        require(len(set(dialogs)) == len(dialogs), f"a dialog is open twice: {dialogs}")
        for name, amount in state["counters"].items():
            require(amount is not None and amount >= 0, f"the counter {name} is {amount}")
        if run:
            require(state["paused"] or not dialogs, f"the run goes on under {dialogs}")
            require(None not in run["position"] and -2 < run["position"][1] < 100, "the car has left the ground")
            require(run["health"] is not None and run["health"] <= run["max_health"] + 0.01, "impossible health")
        return state

    def buttons(self):
        """The names of those that the last look found."""
        return [button["name"] for button in self.state["buttons"]]

    def _read_reply(self):
        """Empty once the program has ended."""
        reply, deadline = b"", time.monotonic() + HANG_SECONDS
        while not reply.endswith(b"\n"):
            pipes = [self.process.stdout, self.process.stderr]
            ready = select.select(pipes, [], [], max(deadline - time.monotonic(), 0))[0]
            require(ready and time.monotonic() < deadline, f"it hangs in '{self.commands[-1]}'")
            self._read_log()
            if self.process.stdout in ready:
                if not (more := self.process.stdout.read(1 << 16)):
                    return b""
                reply += more
        self._read_log()
        return reply

    def _read_log(self):
        *lines, self._unread_log = (self._unread_log + (self.process.stderr.read() or b"")).split(b"\n")
        self.log += (line.decode(errors="replace") for line in lines)
        return len(lines)

    def _require_clean_log(self, first_line):
        for line in self.log[first_line:]:
            is_error = line.startswith("[error]") and not line.startswith(REFUSAL) or "runtime error:" in line
            require(not is_error, line)

    def _describe_end(self):
        status = self.process.wait()
        self._read_log()
        causes = [line for line in self.log if "runtime error:" in line or line.startswith(("SUMMARY", "playtest:"))]
        return f"it ended with status {status}: {causes[0] if causes else 'see its log'}"


def tap_when_there(game, name, seconds=20):
    for _ in range(seconds * 2):
        game.look()
        if name in game.buttons():
            return game.do(f"tap {name}")
        game.do("wait 0.5")
    require(False, f"{name} never came, only {game.buttons()}")


def toughen(game):
    """Puts on armour that outlasts any level's first minutes, and makes no fight shorter."""
    game.do("console AddEquipment Shield1 Legendary 50", "tap nav/equipment", "wait 1")
    for button in ("equipment/item0", "equipment/apply"):
        tap_when_there(game, button)
    game.do("wait 1")
