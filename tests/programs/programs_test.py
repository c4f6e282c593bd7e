"""Starts the real executables as a person would. Usage: programs_test.py BUILD_DIR [TEST...]"""

import contextlib
import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.append(str(TOOLS))
sys.path.append(str(TOOLS / "soak"))
from playtest.client import HANG_SECONDS, Game, end, start
from traces import system_calls

BUILD = Path(sys.argv.pop(1))
SIZE = "360x640"
HEADLESS = {name: value for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
MONEY = "Data/Models/CountServiceModel.mvd"
# Ways to start a game: by itself, traced, and by a program that waits for it.
LAUNCHERS = [[], ["strace", "-f", "-qq", "-o", "/dev/null"], ["sh", "-c", '"$@"; exit $?', "sh"]]


def eventually(find, what, seconds=120):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if found := find():
            return found
        time.sleep(0.1)
    raise AssertionError(f"Gave up waiting for {what}")


def running(folder):
    """The live processes whose command line names that folder."""
    found = []
    for entry in Path("/proc").iterdir():
        with contextlib.suppress(OSError):
            if entry.name.isdigit() and str(folder).encode() in (entry / "cmdline").read_bytes():
                found.append(int(entry.name))
    return found


def in_group(group):
    """The processes of that group that have not been waited for, the ended ones included."""
    found = []
    for entry in Path("/proc").iterdir():
        with contextlib.suppress(OSError):
            if entry.name.isdigit() and int((entry / "stat").read_text().rpartition(")")[2].split()[2]) == group:
                found.append(int(entry.name))
    return found


def replaced_files(trace):
    """Each file that a `strace -f -y` trace shows replaced by renaming a temporary one: the thread, the path, whether
    the temporary one was synced before the rename, and whether the folder was synced after it in that thread, before
    the thread opened another file or renamed one, and before the next reply to a command."""
    opened, synced, replaced, awaiting = {}, set(), [], {}
    for thread, name, arguments, result, path, _ in system_calls(trace):
        if name == "write" and arguments.partition(", ")[2].startswith(r'"{\"ok\"'):
            # The driver replies once the disk has done what the command asked.
            awaiting.clear()
        elif result < 0:
            continue
        elif name == "openat":
            opened[thread, result] = path, "O_DIRECTORY" in arguments
            synced.discard((thread, path))
            if not opened[thread, result][1]:
                awaiting.pop(thread, None)
        elif name == "fsync":
            file = opened.get((thread, int(arguments.partition("<")[0])), (None, False))
            synced.add((thread, file[0]))
            if thread in awaiting and file == (awaiting[thread]["folder"], True):
                awaiting.pop(thread)["is_folder_synced"] = True
        elif name.startswith("rename"):
            awaiting.pop(thread, None)
            temporary, target = re.findall(r'"((?:[^"\\]|\\.)*)"', arguments)[-2:]
            if temporary == target + ".tmp":
                replaced.append({"thread": thread, "path": target, "is_synced": (thread, temporary) in synced,
                                 "folder": os.path.dirname(target), "is_folder_synced": False})
                awaiting[thread] = replaced[-1]
    return replaced


def press_close_button(display_name, window):
    """Sends what a window manager sends; there is none under Xvfb."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
    client_message = (ctypes.c_long * 24)(33, 0, 0, 0, int(window), protocols, 32, delete)
    x11.XSendEvent(display, ctypes.c_ulong(int(window)), 0, ctypes.c_long(0), client_message)
    x11.XCloseDisplay(display)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        # Resolved, as a traced descriptor names its path.
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()

    def start(self, *command, **options):
        """A program that ends, with all it started, before the test's folders go, also when the test fails."""
        process = self.enterContext(start(command, text=True, **options))
        self.addCleanup(end, process)
        return process

    def finish(self, *command, input=None, timeout=60, **options):
        """The status and the output of a program run to its end, or ended when its time is up."""
        process = self.start(*command, **options)
        output, errors = process.communicate(input, timeout=timeout)
        return process.returncode, output, errors

    def playtest(self, *commands):
        data = self.enterContext(tempfile.TemporaryDirectory())
        status, output, _ = self.finish(BUILD / "playtest", "--data-dir", data, "--size", SIZE,
                                        input="\n".join(commands), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        env=HEADLESS, timeout=HANG_SECONDS)
        self.assertEqual(status, 0)
        return [json.loads(line) for line in output.splitlines()]


class WindowTest(ProgramTest):
    options = ()

    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", stdout=subprocess.PIPE)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.environment = {**HEADLESS, "DISPLAY": ":" + server.stdout.readline().strip()}
        self.game = self.start(BUILD / "scrapstorm", "--data-dir", self.folder, "--size", SIZE, *self.options,
                               env=self.environment, cwd="/")
        self.window = eventually(lambda: self.x("xdotool", "search", "--onlyvisible", "--name", "Scrapstorm"), "the window").decode().split()[0]

    def x(self, *command):
        return subprocess.run(list(map(str, command)), env=self.environment, stdout=subprocess.PIPE).stdout

    def pixel(self, x, y):
        width, height = map(int, SIZE.split("x"))
        pixels = self.x("xwd", "-silent", "-id", self.window)[-width * height * 4:]
        return pixels[(y * width + x) * 4:][:3]



class RealWindow(WindowTest):
    def consent_button(self):
        """Where the consent's green button is, once it shows, and whether it still shows."""
        buttons = self.playtest("wait 3", "look")[1]["buttons"]
        x, y = next((button["x"], button["y"]) for button in buttons if button["name"] == "consent/accept")

        def shows_the_green_button():
            row = [self.pixel(x + offset, y) for offset in range(-40, 41, 10)]
            return any(green > red + 40 and green > blue + 40 for blue, green, red in row)

        eventually(shows_the_green_button, "the consent popup")
        self.x("xdotool", "mousemove", "--window", self.window, x, y)
        return shows_the_green_button

    def test_a_click_changes_the_picture_and_the_close_button_ends_it(self):
        shows_the_green_button = self.consent_button()
        eventually(lambda: not self.x("xdotool", "click", 1) and not shows_the_green_button(), "the popup to go")
        press_close_button(self.environment["DISPLAY"], self.window)
        self.assertEqual(self.game.wait(60), 0)
        self.assertIn("GdprService.0.0.1", (self.folder / "preferences.json").read_text())

    def test_it_carries_on_after_any_resize_and_a_stall(self):
        for size in ((1, 1), (800, 3), (3, 800), (790, 400), SIZE.split("x")):
            self.x("xdotool", "windowsize", "--sync", self.window, *size)
            time.sleep(0.3)
        self.game.send_signal(signal.SIGSTOP)
        time.sleep(1)
        self.game.send_signal(signal.SIGCONT)
        self.test_a_click_changes_the_picture_and_the_close_button_ends_it()

    def test_the_click_that_brings_the_window_into_focus_counts_too(self):
        shows_the_green_button = self.consent_button()
        root = re.search(r"Window id: (0x[0-9a-f]+)", self.x("xwininfo", "-root").decode())[1]
        self.x("xdotool", "windowfocus", "--sync", root)
        self.x("xdotool", "windowfocus", "--sync", self.window, "click", 1)
        eventually(lambda: not shows_the_green_button(), "the popup to go after a single click")

    def test_without_a_size_it_stands_upright_in_nine_tenths_of_the_screens_height(self):
        self.start(BUILD / "scrapstorm", "--data-dir", self.enterContext(tempfile.TemporaryDirectory()),
                   env=self.environment, cwd="/")
        other = eventually(lambda: set(self.x("xdotool", "search", "--onlyvisible", "--name", "Scrapstorm").decode()
                                       .split()) - {self.window}, "the second window").pop()
        geometry = self.x("xdotool", "getwindowgeometry", other).decode()
        self.assertIn("Geometry: 405x720", geometry)

    def test_a_signal_ends_it_cleanly(self):
        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(60), 0)


class ConsoleWindow(WindowTest):
    options = ("--console",)

    def log_rows(self):
        """How many pixels of each row of the console's log show its light text."""
        width, height = map(int, SIZE.split("x"))
        pixels = self.x("xwd", "-silent", "-id", self.window)[-width * height * 4:]
        return [sum(min(pixels[i:i + 3]) > 180 for i in range(row * width * 4, (row + 1) * width * 4, 4))
                for row in range(340)]

    def settled_log(self):
        rows = self.log_rows()
        time.sleep(1)
        return rows == self.log_rows() and rows

    def test_the_wheel_turned_up_brings_back_earlier_lines(self):
        eventually(self.settled_log, "the game to start")
        self.x("xdotool", "key", "--window", self.window, "grave")
        self.x("xdotool", "type", "--window", self.window, "Help")
        self.x("xdotool", "key", "--window", self.window, "Return")
        eventually(lambda: sum(self.log_rows()) > 5000, "the list of commands")
        # Over the log, once the game is surely reading the mouse.
        self.x("xdotool", "mousemove", "--window", self.window, 180, 200)
        before = eventually(self.settled_log, "the log to settle")
        for _ in range(3):
            self.x("xdotool", "click", "--window", self.window, 4)
        after = eventually(lambda: (rows := self.log_rows()) != before and rows, "the log to scroll", seconds=10)
        # How far the middle rows went down the window.
        moved = min(range(-100, 101), key=lambda d: sum(abs(before[r] - after[r + d]) for r in range(160, 180)))
        self.assertGreater(moved, 0)


class BadInput(ProgramTest):
    def assert_stops(self, cause, *options, program=BUILD / "scrapstorm", **environment):
        status, _, errors = self.finish(program, "--data-dir", self.folder / "data", *options,
                                        env={**HEADLESS, **environment}, stdin=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.assertGreater(status, 0)
        self.assertIn(cause, errors)

    def test_a_bad_option_or_no_display_is_named(self):
        self.assert_stops("--fly", "--fly")
        self.assert_stops("--size", "--size", "big")
        self.assert_stops("Cannot open a display")
        self.assert_stops("OpenGL ES", SDL_VIDEODRIVER="dummy")

    def test_a_missing_or_malformed_asset_is_named(self):
        program = shutil.copy(BUILD / "playtest", self.folder)
        assets = shutil.copytree(BUILD / "assets", self.folder / "assets")
        for name, contents in (("config/counters.json", None), ("config/counters.json", b"[1, 2"),
                               ("models/cars/hell_hound.json", b'{"Wheels": 4}'), ("fonts/Play-Bold.ttf", None),
                               ("sprites/art/Hand.png", None), ("sprites/art/Hand.png", b"\x89PNG"),
                               ("sounds/weapons/gun.wav", b"RIFF\xff\0\0\0WAVE"), ("music/menu.ogg", b"")):
            with self.subTest(name=name, contents=contents):
                (assets / name).unlink() if contents is None else (assets / name).write_bytes(contents)
                self.assert_stops(name, program=program)
                shutil.copy(BUILD / "assets" / name, assets / name)

        (assets / "shaders/mesh.frag").write_text("junk")
        self.assert_stops("mesh.frag", program=shutil.copy(BUILD / "scrapstorm", self.folder), SDL_VIDEODRIVER="offscreen")


class Saves(ProgramTest):
    def test_a_data_folder_that_cannot_be_made_yet_is_made_later(self):
        obstacle = self.folder / "share"
        obstacle.touch()
        game = self.start(BUILD / "scrapstorm", "--size", SIZE, stdout=subprocess.PIPE,
                          env={**HEADLESS, "SDL_VIDEODRIVER": "offscreen", "XDG_DATA_HOME": obstacle})
        self.assertIn("Error saving data", game.stdout.readline())
        obstacle.unlink()
        eventually((obstacle / "Scrapstorm/Data/Models/TimerModel.mvd").exists, "a save")

    def session(self, *commands, under=(), options=()):
        """The running driver after those commands, and the money that it shows."""
        environment = HEADLESS
        if under:
            # The leak check stops the threads by tracing them, which it cannot do under strace. Untraced games check.
            environment = {**HEADLESS, "ASAN_OPTIONS": HEADLESS.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}
        process = self.start(*under, BUILD / "playtest", "--data-dir", self.folder, *options, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, env=environment)
        for command in (*commands, "look"):
            print(command, file=process.stdin, flush=True)
            reply = json.loads(process.stdout.readline())
            self.assertTrue(reply["ok"], reply)
        return process, reply["counters"]["Money"]

    def test_progress_inside_the_saving_interval_is_not_lost(self):
        for last_command, ending in (("look", signal.SIGTERM), ("look", signal.SIGINT), ("background", signal.SIGKILL),
                                     ("wait 2.1", signal.SIGKILL)):
            with self.subTest(last_command=last_command, ending=ending):
                game, money = self.session("console Append Money 10", "console Append Money 5", last_command)
                game.send_signal(ending)
                game.wait(60)
                game, saved = self.session()
                game.communicate(timeout=60)
                self.assertEqual(saved, money)

    def play(self, *commands, traced=None):
        """The money shown after those commands in a game that then quits, its files written on a thread as in the
        real one, and, when strace options are given, the trace of the game run under them."""
        trace = Path(self.enterContext(tempfile.TemporaryDirectory())) / "trace"
        under = ("strace", "-f", "-qq", "-o", trace, *traced) if traced else ()
        game, money = self.session(*commands, under=under, options=("--saving-thread",))
        game.communicate(timeout=60)
        self.assertEqual(game.returncode, 0)
        return money, trace.read_text() if traced else ""

    def play_failing(self, file, error, *commands, call="openat", when="1+"):
        """The money shown in a game in which that call on that file of the data folder ends in that error, as on a
        worn or full disk: each time, or the times that strace's `when` names."""
        path = self.folder / file
        money, trace = self.play(*commands, traced=("-P", path, "-e", f"trace={call}",
                                                    "-e", f"inject={call}:error={error}:when={when}"))
        # A fault that missed its call would let the test pass without it.
        self.assertRegex(trace, rf'"{re.escape(str(path))}".* = -1 {error} .*\(INJECTED\)')
        return money

    def earn_777_while_the_save_cannot_be_read(self):
        self.assertEqual(self.play("console Append Money 1000")[0], 1000)
        # The interim file stands in for the save, with defaults the first time: all that shows is what is earned.
        self.assertEqual(self.play_failing(MONEY, "EIO", "console Append Money 777"), 777)
        (self.folder / MONEY).unlink()

    def test_the_interim_outlives_a_handover_whose_writes_all_fail(self):
        self.earn_777_while_the_save_cannot_be_read()
        self.assertEqual(self.play_failing(MONEY + ".tmp", "ENOSPC", "wait 2.5"), 777)
        self.assertGreaterEqual(self.play()[0], 777)

    def test_an_interim_that_cannot_be_read_once_is_kept(self):
        self.earn_777_while_the_save_cannot_be_read()
        self.assertEqual(self.play_failing(MONEY + ".interim", "EIO", "console Append Money 3"), 3)
        self.assertGreaterEqual(self.play()[0], 777)

    def test_a_file_whose_state_cannot_be_learned_stops_no_start(self):
        for file in ("Data/Models/GameStateModel.mvd.interim", MONEY, "Data/Models", "preferences.json"):
            with self.subTest(file=file):
                shutil.rmtree(self.folder)
                self.folder.mkdir()
                self.assertEqual(self.play_failing(file, "EIO", "console Append Money 5", call="newfstatat",
                                                   when=1), 5)
                self.assertEqual(self.play()[0], 5)

    def test_the_events_logged_before_a_size_that_cannot_be_learned_are_kept(self):
        buy = ("wait 3", "tap nav/shop", "wait 1", "tap shop/CoolChestForKey", "wait 3")
        self.play("skip-tutorial", "wait 2", "tap consent/accept", "wait 3", "console Append KeyGold 5", *buy)
        self.play(*buy)
        log = self.folder / "analytics.jsonl"
        before = log.read_text().splitlines()
        self.assertEqual(len(before), 2)
        # The first look at the log in a session is the one that weighs it before an event is added.
        self.play_failing(log.name, "EIO", *buy, call="newfstatat", when=1)
        after = log.read_text().splitlines()
        self.assertEqual(after[:-1], before)
        self.assertIn('"shop_item_buy"', after[-1])

    def test_each_save_is_synced_before_its_rename_and_its_folder_after(self):
        _, trace = self.play("console Append Money 10", "wait 2.5", "console Append Money 5",
                             traced=("-y", "-e", "trace=openat,rename,renameat,renameat2,fsync,write"))
        replaced = replaced_files(trace)
        for file in replaced:
            with self.subTest(path=file["path"], thread=file["thread"]):
                self.assertTrue(file["is_synced"], "renamed before it was synced")
                self.assertTrue(file["is_folder_synced"], "its folder was not synced after the rename")
        self.assertLessEqual({str(self.folder / MONEY), str(self.folder / "preferences.json")},
                             {file["path"] for file in replaced})
        # The writer's thread and, at the quit, the main one.
        self.assertEqual(len({file["thread"] for file in replaced}), 2)



class Endings(ProgramTest):
    """A game that the tests and the soak start ends with them, also in the middle of a long command."""

    def test_a_killed_game_is_gone_with_all_it_started_and_its_folder_can_go(self):
        for number, launcher in enumerate(LAUNCHERS):
            with self.subTest(launcher=launcher):
                data = self.folder / str(number) / "data"
                data.mkdir(parents=True)
                game = self.enterContext(Game(BUILD, data, data.parent / "record", launcher=launcher))
                game.do("look")
                game.send("wait 100000")
                game.kill()
                self.assertEqual(in_group(game.process.pid), [])
                shutil.rmtree(data)

    def test_a_game_dies_with_the_test_that_started_it(self):
        for number, launcher in enumerate(LAUNCHERS):
            with self.subTest(launcher=launcher):
                data = self.folder / str(number) / "data"
                data.mkdir(parents=True)
                self.addCleanup(lambda folder=data: [os.kill(pid, signal.SIGKILL) for pid in running(folder)])
                runner = self.start(sys.executable, "-c", f"""
import sys, time
from pathlib import Path
sys.path.append({str(TOOLS)!r})
from playtest.client import Game
game = Game(Path({str(BUILD)!r}), Path({str(data)!r}), Path({str(data.parent / "record")!r}), launcher={launcher!r})
game.do("look")
game.send("wait 100000")
print("busy", flush=True)
time.sleep(1000)
""", stdout=subprocess.PIPE)
                self.assertEqual(runner.stdout.readline(), "busy\n")
                self.assertNotEqual(running(data), [])
                # As a test's time-out kills it: alone, without a word.
                runner.kill()
                runner.wait()
                eventually(lambda: not running(data), "the game to end", seconds=30)


unittest.main()
