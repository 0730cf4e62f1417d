#!/usr/bin/python3
"""The test bed and sorvel-pick under the real screen reader: what a blind user hears.

Run inside dbus-run-session with the paths of trycal and sorvel-pick. Starts a virtual display,
a window manager, the accessibility bus, a speech server that synthesises into libao's null
driver, and Orca with default settings and a debug log; types keys with xdotool and reads the
log's SPEECH OUTPUT lines, key echo left out. Prints each case's transcript.

A missing tool skips the test (exit status 77), except under CI (SORVEL_CI=1), where it fails."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from a11y_sanitizer import bus_options  # noqa: E402
from virtual_display import start_xvfb  # noqa: E402

SKIP = 77
LIBEXEC = "/usr/libexec"
SPEECHD_MODULES = "/usr/lib/speech-dispatcher-modules"
children = []
failures = []
expected_failures = []


def fail(reason):
    sys.exit(f"FAIL: {reason}")


def missing(what):
    if os.environ.get("SORVEL_CI") == "1":
        fail(f"{what} (CI needs it: scripts/packages.txt)")
    print(f"SKIP: {what}; install the packages of scripts/packages.txt to hear the dialog under Orca", flush=True)
    sys.exit(SKIP)


def check_tools():
    for tool in ("Xvfb", "openbox", "xdotool", "gsettings", "orca", "speech-dispatcher"):
        if not shutil.which(tool):
            missing(f"no {tool} on the PATH")
    for path in (f"{LIBEXEC}/at-spi-bus-launcher", f"{LIBEXEC}/at-spi2-registryd", f"{SPEECHD_MODULES}/sd_espeak-ng"):
        if not os.access(path, os.X_OK):
            missing(f"{path} is missing")
    if not shutil.which("espeak-ng"):
        missing("no espeak-ng")
    if subprocess.run(["/sbin/ldconfig", "-p"], capture_output=True, text=True).stdout.find("libao.so.4") < 0:
        missing("no libao4")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS", "").startswith(("unix:", "tcp:")):
        fail("no session bus: run this inside dbus-run-session")


def start(args, **kwargs):
    try:
        proc = subprocess.Popen(args, **kwargs)
    except OSError as error:
        fail(f"cannot start {args[0]}: {error}")
    children.append(proc)
    return proc


def wait_until(what, predicate, timeout=15.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if predicate():
            return
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


def start_display():
    try:
        proc, name = start_xvfb("1024x768x24")
    except (OSError, RuntimeError) as error:
        fail(f"cannot start Xvfb: {error}")
    children.append(proc)
    return name


def private_session(root):
    """A home and XDG folders of the test's own, with libao writing nowhere."""
    env = dict(os.environ)
    for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "run")):
        path = os.path.join(root, sub)
        os.makedirs(path, mode=0o700)
        env[name] = path
    with open(os.path.join(env["HOME"], ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    for name in ("QT_ACCESSIBILITY", "QT_QPA_PLATFORM", "SPEECHD_ADDRESS", "LANGUAGE"):
        env.pop(name, None)
    env["LC_ALL"] = "C.UTF-8"
    return env


def start_speech(root, env):
    """speech-dispatcher with espeak-ng into libao's null driver, started before Orca so that
    nothing is autospawned (an autospawned one with no sound device stalls Orca)."""
    conf = os.path.join(root, "speechd")
    os.makedirs(os.path.join(conf, "modules"))
    with open(os.path.join(conf, "speechd.conf"), "w") as out:
        out.write('AudioOutputMethod "libao"\n'
                  'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                  'DefaultModule espeak-ng\n'
                  'DisableAutoSpawn\n')
    open(os.path.join(conf, "modules", "espeak-ng.conf"), "w").close()
    socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    os.makedirs(os.path.dirname(socket), mode=0o700)
    start(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-m", SPEECHD_MODULES, "-S", socket,
           "-L", root], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until("the speech server's socket", lambda: os.path.exists(socket))
    env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"


def orca_launcher(root):
    """A copy of the orca launcher whose debug file is line-buffered, so each line is in the log
    as soon as it is spoken; and that runs beside any other Orca of the same user: the launcher
    refuses to start while a process named orca runs (another test's, or the user's own), and
    would be found by theirs. This one takes a name of its own and does not look."""
    with open(shutil.which("orca")) as launcher:
        source = launcher.read()
    for old, new in (("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)"),
                     ("setProcessName('orca')", "setProcessName('sorvel-orca')"),
                     ("    if otherOrcas():", "    if False:")):
        if old not in source:
            fail(f"the orca launcher no longer has {old!r}")
        source = source.replace(old, new)
    path = os.path.join(root, "orca")
    with open(path, "w") as out:
        out.write(source)
    return path


# A sentence is logged with its voice right after the closing quote; key echo and single
# characters have a space before the voice.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\{.*\}$")


class Orca:
    def __init__(self, root, env):
        self.log = os.path.join(root, "orca.log")
        prefs = os.path.join(root, "orca-prefs")
        os.makedirs(prefs)
        self.proc = start(["/usr/bin/python3", orca_launcher(root), "-u", prefs, f"--debug-file={self.log}"],
                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.seen = 0
        wait_until("Orca's first words", lambda: self.utterances() or self.proc.poll() is not None, timeout=30)
        if self.proc.poll() is not None:
            fail(f"Orca ended at start with status {self.proc.returncode}")
        self.settle()

    def utterances(self):
        """Everything spoken since the start, in order."""
        try:
            with open(self.log, errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        result = []
        for line in lines:
            match = SPOKEN.search(line)
            if match:
                result.append(match.group(1))
        return result

    def settle(self, quiet=1.2, timeout=8.0, first=False, until=None):
        """Waits until nothing new has been said for a while; returns what was said since the last call.
        With first, the quiet is counted only once something new has been said (a program that is
        slow to start, as in the sanitizer build, says nothing for longer than the quiet). With until,
        a quiet counts only once what was said satisfies it (words that come late, as typed keys do
        in the sanitizer build)."""
        end = time.monotonic() + timeout
        count, since = len(self.utterances()), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.utterances())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet and (not first or count > self.seen):
                if until is None or until(self.utterances()[self.seen:]):
                    break
        said = self.utterances()
        new, self.seen = said[self.seen:], len(said)
        return new


class Session:
    """Keys typed into whatever has the focus, and what Orca says after them."""

    def __init__(self, orca, env):
        self.orca, self.env = orca, env
        self.quiet = 1.2  # how long nothing new is said before a key's words are taken as all
        self.timeout = 8.0  # the longest wait for them

    def keys(self, label, *keys, delay=0.3, until=None):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True)
            time.sleep(delay)
        # Words awaited end the wait as soon as they come: only a failing run waits the longer limit.
        timeout = self.timeout if until is None else max(self.timeout, 25.0)
        said = self.orca.settle(quiet=self.quiet, timeout=timeout, until=until)
        print(f"{label}: {said}", flush=True)
        return said

    def click(self, window, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], env=self.env,
                       check=True)
        return self.orca.settle(quiet=0.6)

    def focus_month(self):
        """Puts the focus in the test bed's Month box with the mouse, whatever keys did before."""
        # The box's place in the layout, below a menu bar of 20 to 35 pixels.
        self.click(wait_window(self.env, "Sorvel Test Bed"), 160, 200)

    def focus_pop_up(self):
        self.focus_month()
        self.keys("to Pop Up", "shift+Tab")

    def replace_text(self, text):
        """Replaces the focused box's text; what Orca echoes of the typing is not a case."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], env=self.env, check=True)
        subprocess.run(["xdotool", "type", "--delay", "30", text], env=self.env, check=True)
        self.orca.settle(quiet=0.6)


DATE = re.compile(r"(?:Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day, \d+ [A-Z][a-z]+ \d+")
HEADING = re.compile(r"[A-Z][a-z]+ \d+, \d{4}")  # the dialog's heading, "May 23, 1992"
ISOLATES = ("\u2066", "\u2067", "\u2068", "\u2069")


def dates(said):
    """Every date spoken, in the words the grid uses."""
    return [d for s in said for d in DATE.findall(s)]


def hears(date):
    """What a key's wait awaits when the key moves to date: in the sanitizer build its words come
    seconds late, while Qt's bridge waits on the screen reader."""
    return lambda said: date in dates(said)


def check(condition, message, expected_to_fail=False):
    """A failing check fails the test; one marked expected-to-fail is reported, and passing it
    is reported too, so that it is turned into a plain check."""
    if expected_to_fail:
        if condition:
            print(f"  passes now (unmark it): {message}", flush=True)
        else:
            expected_failures.append(message)
            print(f"  expected to fail: {message}", flush=True)
        return
    if not condition:
        failures.append(message)
        print(f"  not ok: {message}", flush=True)


def wait_window(env, name, timeout=15):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    fail(f"no window named {name!r}")


def heard_once(said, date, what, expected_to_fail=False):
    check(dates(said) == [date], f"{what}: heard {said}, not {date!r} once", expected_to_fail)


def no_heading(said, what, expected_to_fail=False):
    check(not any(HEADING.search(x) for x in said), f"{what}: the date in a second format in {said}",
          expected_to_fail)


def trycal_cases(s, env, trycal):
    program = start([trycal], env=env)
    wait_window(env, "Sorvel Test Bed")
    said = s.orca.settle(timeout=20.0, first=True)
    print(f"trycal starts: {said}", flush=True)
    check("Pop Up push button." in said, f"the test bed's first focus: {said}")

    print("the dialog opened by its access key", flush=True)
    said = s.keys("Alt+P", "alt+p", until=hears("Saturday, 23 May 1992"))
    # The title and the date, nothing before them (the menu bar took the chord's Alt for a lone
    # one) and nothing between (the heading as loose text of the window, the grid as a list).
    check(said == ["Calendar Test Bed dialog.", "Saturday, 23 May 1992."], f"on opening: {said}")

    said = s.keys("Right on a Saturday", "Right")
    check(said == ["notification end of week."], f"a blocked move is heard: {said}")
    said = s.keys("Left", "Left", until=hears("Friday, 22 May 1992"))
    heard_once(said, "Friday, 22 May 1992", "Left")
    check(" ".join(said).count("Friday") == 1, f"Left: the weekday twice in {said}")
    # Each move speaks the one date moved to, and its weekday once (in a table, a new row would
    # read the whole week and a new column say its header before the date).
    for key, date in (("Right", "Saturday, 23 May 1992"), ("Down", "Saturday, 30 May 1992"),
                      ("Up", "Saturday, 23 May 1992"), ("End", "Sunday, 31 May 1992"), ("Home", "Friday, 1 May 1992"),
                      ("Next", "Monday, 1 June 1992"), ("ctrl+Next", "Tuesday, 1 June 1993"),
                      ("ctrl+Prior", "Monday, 1 June 1992"), ("Prior", "Friday, 1 May 1992")):
        said = s.keys(key, key)
        check(dates(said) == [date], f"{key}: heard {said}, not {date!r} once")
        check(" ".join(said).count(date.split(",")[0]) == 1, f"{key}: the weekday twice in {said}")
    said = s.keys("Left on the first of the month", "Left")
    check(said == ["notification start of month."], f"a blocked move is heard: {said}")

    print("a step button", flush=True)
    said = s.keys("Tab to a step button", "Tab")
    # Its caption, as a sighted helper reads it, then its hint.
    check(said == ["Prev Mo push button.", "Go back 1 month."], f"the step button's caption and hint: {said}")
    said = s.keys("Space on the step button", "space")
    heard_once(said, "Wednesday, 1 April 1992", "a step")
    check(not any("Calendar Test Bed" in x for x in said), f"a step repeats the dialog's name: {said}")
    no_heading(said, "a step")

    print("closing, however the dialog was opened", flush=True)
    said = s.keys("Escape (opened by Alt+P)", "Escape")
    check(any("Pop Up" in x for x in said), f"after Escape the opener is not spoken: {said}")
    said = s.keys("Tab after closing", "Tab")
    check(any("Month" in x for x in said), f"focus was not back on the opener: {said}")
    s.focus_pop_up()
    s.keys("Alt+P", "alt+p")
    said = s.keys("then Enter", "Return")
    check(any("Pop Up" in x for x in said), f"after Enter the opener is not spoken: {said}")
    s.focus_pop_up()
    s.keys("Pop Up by Space", "space")
    said = s.keys("Escape (opened by Space)", "Escape")
    check(any("Pop Up" in x for x in said), f"after Escape the opener is not spoken: {said}")
    s.focus_pop_up()
    # A lone Alt still reaches the menu bar, once (not on and off again).
    said = s.keys("Alt alone", "alt")
    check(said == ["File."], f"a lone Alt does not put the menu bar in keyboard mode: {said}")
    said = s.keys("Escape from the menu bar", "Escape")
    check(said == ["Pop Up push button."], f"after the menu bar the focus is not back: {said}")
    said = s.keys("the File menu", "alt+f")
    check(any("Test Pop Up" in x for x in said), f"the File menu stays open: {said}")
    said = s.keys("File, Test Pop Up", "t", until=hears("Saturday, 23 May 1992"))
    heard_once(said, "Saturday, 23 May 1992", "opened from the menu")
    said = s.keys("Escape (opened from the menu)", "Escape")
    check(any("Pop Up" in x for x in said), f"after Escape the opener is not spoken: {said}")

    print("the error box", flush=True)
    s.focus_month()
    s.replace_text("abc")
    said = s.keys("Pop Up with 'abc' in a box", "alt+p")
    message = [x for x in said if "abc" in x]
    check(any("trycal" in x for x in said), f"the error box's title: {said}")
    check(len(message) == 1 and message[0].count("abc") == 1, f"the message once: {said}")
    check(bool(message) and not any(c in x for x in said for c in ISOLATES),
          f"direction marks handed to the voice: {said!r}")
    said = s.keys("Enter on the error box", "Return")
    check(any("Month" in x for x in said), f"after the error box the box is not spoken: {said}")

    print("a step past the end of the range", flush=True)
    s.focus_month()
    s.replace_text("12")
    s.keys("Tab", "Tab")
    s.replace_text("31")
    s.keys("Tab", "Tab")
    s.replace_text("9999")
    said = s.keys("Pop Up on 31 December 9999", "alt+p", until=hears("Friday, 31 December 9999"))
    heard_once(said, "Friday, 31 December 9999", "on opening")
    said = s.keys("Page Down past the end", "Next")
    message = [x for x in said if "Invalid argument to date encode" in x]
    check(len(message) == 1 and message[0].count("Invalid") == 1, f"the error once: {said}")
    said = s.keys("Enter on the error box", "Return")
    check(len(dates(said)) <= 1, f"after the error box: {said}")
    s.keys("Escape", "Escape")

    program.terminate()
    program.wait(5)


def pick_cases(s, env, pick):
    print("sorvel-pick", flush=True)
    # Its status is read as it ends on a key, and in the sanitizer build its leak check runs at that
    # exit, told what Qt's accessibility bridge keeps.
    env = bus_options(env)
    if env.get("ASAN_OPTIONS"):
        # The slow unwinder the suppression needs makes every allocation slow: the program's words
        # come with longer pauses between them, and a run of typed keys, each of which Qt's bridge
        # hands the screen reader to look at first, is heard seconds after the last was typed.
        s.quiet, s.timeout = 3.0, 25.0
    program = start([pick, "--title=Due date", "--text=Pick the day the work is due", "--day=23", "--month=5",
                     "--year=1992", "--date-format=%F"], env=env, stdout=subprocess.PIPE, text=True)
    wait_window(env, "Due date")
    said = s.orca.settle(quiet=s.quiet, timeout=30.0, first=True)
    print(f"sorvel-pick opens: {said}", flush=True)
    check(any(x.startswith("Due date dialog") for x in said), f"the title in {said}")
    # The prompt is read as the dialog's text, once.
    check(said == ["Due date dialog Pick the day the work is due.", "Saturday, 23 May 1992."],
          f"on opening, the title, the prompt and the date once: {said}")
    said = s.keys("Left", "Left", until=hears("Friday, 22 May 1992"))
    heard_once(said, "Friday, 22 May 1992", "Left")
    # A date typed into the grid: the entry is heard by its name, a text that is no date by its
    # message, the date gone to as the grid's new day.
    # Typed keys go slower than the arrows: the first opens the entry, which takes the rest.
    def refused(said):
        return any("Not a date; type it as 1960-03-14" in x for x in said)

    gone_to = hears("Monday, 14 March 1960")
    said = s.keys("no date", "s", "o", "o", "n", "Return", delay=0.5, until=refused)
    check(any("Go to date" in x for x in said), f"the entry named in {said}")
    check(refused(said), f"the message heard in {said}")
    s.keys("Esc", "Escape")
    said = s.keys("a date", "1", "9", "6", "0", "minus", "0", "3", "minus", "1", "4", "Return", delay=0.5,
                  until=gone_to)
    check(gone_to(said), f"the date typed heard in {said}")
    s.keys("Enter", "Return")
    try:
        out, _ = program.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        fail("sorvel-pick did not end on Enter")
    check(program.returncode == 0 and out == "1960-03-14\n", f"sorvel-pick printed {out!r}, status {program.returncode}")


def stop_children():
    for child in reversed(children):
        if child.poll() is None:
            child.send_signal(signal.SIGTERM)
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()


def main():
    if len(sys.argv) != 3:
        fail("usage: orca_test.py PATH-TO-TRYCAL PATH-TO-SORVEL-PICK")
    trycal, pick = sys.argv[1:]
    check_tools()
    root = tempfile.mkdtemp(prefix="sorvel-orca-")
    try:
        run(root, trycal, pick)
    finally:
        stop_children()
        if os.environ.get("SORVEL_ORCA_KEEP"):
            print(f"kept {root}")
        else:
            shutil.rmtree(root, ignore_errors=True)


def start_desktop(root):
    """The display, window manager, accessibility bus, speech server and Orca: the programs'
    environment, and a session that types keys into them."""
    env = private_session(root)
    env["DISPLAY"] = start_display()
    start(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    start([f"{LIBEXEC}/at-spi-bus-launcher", "--launch-immediately"], env=env)
    start([f"{LIBEXEC}/at-spi2-registryd"], env=env)
    subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"], env=env,
                   check=True)
    start_speech(root, env)
    # Another Orca of the same user, as on a machine where one is running: a process of that
    # name, which stopped every run of the stock launcher.
    other = os.path.join(root, "orca-elsewhere", "orca")
    os.makedirs(os.path.dirname(other))
    shutil.copy("/bin/sleep", other)
    start([other, "600"])
    orca = Orca(root, env)
    print(f"orca started: {orca.settle()}", flush=True)
    app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return app_env, Session(orca, env)


def run(root, trycal, pick):
    app_env, s = start_desktop(root)
    trycal_cases(s, app_env, trycal)
    pick_cases(s, app_env, pick)

    if failures:
        fail(f"{len(failures)} checks failed")
    print(f"ok ({len(expected_failures)} expected to fail)", flush=True)


if __name__ == "__main__":
    main()
