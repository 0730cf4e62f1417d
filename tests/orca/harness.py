"""The harness of the screen-reader tests: a desktop of the run's own under the real Orca, keys
typed into it, and what Orca says of them read from its debug log.

Each run has its own session bus (the caller's dbus-run-session), its own accessibility bus,
registry, speech server and Orca, its own home, config and runtime folders, and an X display that
Xvfb chose free: two runs on one machine share no name, socket or file. Every wait is for a
condition (words heard, a key seen by Orca, a window mapped, a name owned on a bus) with a
generous deadline, and names that condition when it runs out; none waits for a time to pass.

A missing tool skips the test (exit status 77), except under CI (SORVEL_CI=1), where it fails."""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from a11y_sanitizer import bus_options  # noqa: E402,F401  (the cases' programs run with it)
from virtual_display import start_xvfb  # noqa: E402

SKIP = 77
LIBEXEC = "/usr/libexec"
SPEECHD_MODULES = "/usr/lib/speech-dispatcher-modules"
# The longest wait for one condition. Waits end when their condition holds, so only a failing run
# waits this long; a sanitized program on a loaded machine answers in seconds, not minutes.
DEADLINE = 120.0
POLL = 0.05  # how often a condition is looked at again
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
    try:
        import gi  # noqa: F401
    except ImportError:
        missing("no python3-gi for /usr/bin/python3")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS", "").startswith(("unix:", "tcp:")):
        fail("no session bus: run this inside dbus-run-session")


def start(args, **kwargs):
    try:
        proc = subprocess.Popen(args, **kwargs)
    except OSError as error:
        fail(f"cannot start {args[0]}: {error}")
    children.append(proc)
    return proc


def wait_until(what, predicate, timeout=DEADLINE, seen=None):
    """Waits until predicate() holds; fails naming what it waited for, and what seen() says of
    what there was instead."""
    end = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > end:
            fail(f"timed out after {timeout:.0f} s waiting for {what}" + (f"; {seen()}" if seen else ""))
        time.sleep(POLL)


def private_session(root):
    """A home and XDG folders of the run's own, with libao writing nowhere."""
    env = dict(os.environ)
    for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "run")):
        path = os.path.join(root, sub)
        os.makedirs(path, mode=0o700)
        env[name] = path
    with open(os.path.join(env["HOME"], ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    for name in ("QT_ACCESSIBILITY", "QT_QPA_PLATFORM", "SPEECHD_ADDRESS", "LANGUAGE", "AT_SPI_BUS_ADDRESS",
                 "DBUS_SYSTEM_BUS_ADDRESS"):
        env.pop(name, None)
    env["LC_ALL"] = "C.UTF-8"
    return env


class Buses:
    """The run's session bus, and the accessibility bus once it is up."""

    def __init__(self):
        from gi.repository import Gio, GLib
        self.Gio, self.GLib = Gio, GLib
        self.session = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.a11y = None

    def call(self, bus, dest, path, interface, method, args=None, timeout=DEADLINE):
        return bus.call_sync(dest, path, interface, method, args, None, self.Gio.DBusCallFlags.NONE,
                             int(timeout * 1000), None).unpack()

    def owned(self, bus, name):
        return self.call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", self.GLib.Variant("(s)", (name,)))[0]

    def activation_environment(self, env):
        """What the session bus starts on demand (dconf for gsettings, say) runs in the run's own
        folders and display, not in those of whoever started dbus-run-session."""
        names = ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "DISPLAY")
        self.call(self.session, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "UpdateActivationEnvironment", self.GLib.Variant("(a{ss})", ({n: env[n] for n in names},)))

    def connect_a11y(self):
        address = self.call(self.session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")[0]
        self.a11y = self.Gio.DBusConnection.new_for_address_sync(
            address,
            self.Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | self.Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

    def applications(self):
        """The bus names of the programs the registry knows (Orca's own among them)."""
        return [name for name, _ in self.call(self.a11y, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                              "org.a11y.atspi.Accessible", "GetChildren")[0]]

    def round_trip(self, name):
        """Returns once the program has answered a call, which it does in its main loop, after the
        events it had queued before; False when it has gone."""
        try:
            self.call(self.a11y, name, "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties", "Get",
                      self.GLib.Variant("(ss)", ("org.a11y.atspi.Application", "ToolkitName")))
            return True
        except self.GLib.Error:
            return False

    def marker(self, number):
        """An event from no program, with `number` as its first detail: it reaches Orca after
        everything the programs sent before it was sent."""
        self.a11y.emit_signal(None, "/org/a11y/atspi/accessible/sorvel_marker", "org.a11y.atspi.Event.Object",
                              "StateChanged",
                              self.GLib.Variant("(siiva{sv})", ("showing", number, 0, self.GLib.Variant("i", 0), {})))
        self.a11y.flush_sync(None)


def start_accessibility_bus(buses, env):
    """The accessibility bus and its registry, each awaited by its name, so that nothing starts a
    second one on demand."""
    start([f"{LIBEXEC}/at-spi-bus-launcher", "--launch-immediately"], env=env)
    wait_until("the accessibility bus launcher's name org.a11y.Bus on the session bus",
               lambda: buses.owned(buses.session, "org.a11y.Bus"))
    buses.connect_a11y()
    start([f"{LIBEXEC}/at-spi2-registryd"], env=env)
    wait_until("the registry's name org.a11y.atspi.Registry on the accessibility bus",
               lambda: buses.owned(buses.a11y, "org.a11y.atspi.Registry"))


def start_speech(root, env):
    """speech-dispatcher with espeak-ng into libao's null driver, on a socket of the run's own,
    started before Orca so that nothing is autospawned (an autospawned one with no sound device
    stalls Orca)."""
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
MARKER = re.compile(r"EVENT MANAGER: object:state-changed:showing for .* \((\d+), 0, 0\)$")


class OrcaLog:
    """Orca's debug log, read as it grows: what was said, the keys Orca was told of, and how far
    it is through its queue of events."""

    def __init__(self, path):
        self.path, self.offset, self.rest = path, 0, b""
        self.said, self.markers = [], set()
        self.shifts = self.queued = self.dequeued = 0
        self.processing = False

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                chunk = log.read()
        except FileNotFoundError:
            return self
        self.offset += len(chunk)
        lines = (self.rest + chunk).split(b"\n")
        self.rest = lines.pop()
        for raw in lines:
            line = raw.decode(errors="replace")
            if "SPEECH OUTPUT: " in line:
                match = SPOKEN.search(line)
                if match:
                    self.said.append(match.group(1))
            elif line.startswith("^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT: 'Shift_L'"):
                self.shifts += 1
            elif "EVENT MANAGER: Queueing " in line:
                self.queued += 1
            elif "EVENT MANAGER: Dequeued " in line or "EVENT MANAGER: Pruning object:" in line:
                self.dequeued += 1
                self.processing = "Dequeued" in line
            elif line.startswith("^^^^^ PROCESS OBJECT EVENT"):
                self.processing = False
            elif "EVENT MANAGER: object:state-changed:showing for " in line:
                match = MARKER.search(line)
                if match:
                    self.markers.add(int(match.group(1)))
        return self

    def idle(self):
        """Every event queued so far has been processed, and its words said."""
        return self.dequeued >= self.queued and not self.processing


class Orca:
    def __init__(self, root, env, buses):
        self.buses = buses
        prefs = os.path.join(root, "orca-prefs")
        os.makedirs(prefs)
        path = os.path.join(root, "orca.log")
        self.log = OrcaLog(path)
        self.proc = start(["/usr/bin/python3", orca_launcher(root), "-u", prefs, f"--debug-file={path}"],
                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.seen = 0
        self.marks = 7000000  # far above any detail a program sends
        wait_until("Orca's first words", lambda: self.log.read().said or self.proc.poll() is not None)
        if self.proc.poll() is not None:
            fail(f"Orca ended at start with status {self.proc.returncode}")

    def new(self):
        return self.log.read().said[self.seen:]

    def drain(self, what):
        """Returns once Orca has said all it will of what the programs have sent so far."""
        # A program answers in its main loop, after what it had queued: a key event the bridge
        # posts again once Orca has seen it, then the key's handler, then what the handler
        # deferred. Three answers in a row are behind all three.
        for name in self.buses.applications():
            for _ in range(3):
                if not self.buses.round_trip(name):
                    break
        # The programs' events are on the bus before their answers; a marker sent now reaches
        # Orca behind them, and once Orca has logged it and emptied its queue, they are said.
        self.marks += 1
        mark = self.marks
        self.buses.marker(mark)
        wait_until(f"Orca to take the marker sent after {what}", lambda: mark in self.log.read().markers)
        wait_until(f"Orca to process the events queued before the marker sent after {what}",
                   lambda: self.log.read().idle(),
                   seen=lambda: f"{self.log.queued} queued, {self.log.dequeued} taken from the queue")

    def hear(self, what, until=None, timeout=DEADLINE):
        """Waits until what was said since the last call satisfies until (by default, that anything
        was), then until Orca has said all it will; returns what was said since the last call."""
        until = until or bool
        wait_until(what, lambda: until(self.new()), timeout, seen=lambda: f"heard {self.new()}")
        self.drain(what)
        said = self.new()
        self.seen += len(said)
        return said


class Session:
    """Keys typed into whatever has the focus, and what Orca says after them."""

    def __init__(self, orca, env):
        self.orca, self.env = orca, env
        self.timeout = DEADLINE  # the longest wait for a key's words

    def press(self, key):
        """Types a key or chord ("ctrl+Next")."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True)

    def fence(self):
        """A lone Shift, which the program ignores. Qt's bridge tells Orca of each key before the
        program takes it, in the order typed, and waits for Orca's answer: once Orca is told of
        the Shift, it has answered for every key before it. (A key that is a shortcut, or a
        menu's letter, is taken at once and never told, so no other key is awaited this way.)"""
        before = self.orca.log.read().shifts
        self.press("shift")
        wait_until("Orca to be told of a Shift typed after the keys", lambda: self.orca.log.read().shifts > before)

    def keys(self, label, *keys, until=None):
        """Types the keys, and returns what Orca says of them, once what was said satisfies until:
        words that only the last key brings. Without until, a Shift fences the keys, and the wait
        is for anything said; so a key that opens or closes a window, where the Shift may reach no
        window that tells Orca of keys, needs an until."""
        for key in keys:
            self.press(key)
        if until is None:
            self.fence()
        said = self.orca.hear(f"the words of {label}", until, self.timeout)
        print(f"{label}: {said}", flush=True)
        return said

    def opened(self, label, until=None):
        """What Orca says as a program or window opens, once what was said satisfies until."""
        said = self.orca.hear(f"the words of {label}", until, self.timeout)
        print(f"{label}: {said}", flush=True)
        return said

    def click(self, window, x, y, until=None):
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], env=self.env,
                       check=True)
        self.fence()
        return self.orca.hear("the words of a click", until or (lambda said: True), self.timeout)

    def focus_month(self):
        """Puts the focus in the test bed's Month box with the mouse, whatever keys did before."""
        # The box's place in the layout, below a menu bar of 20 to 35 pixels.
        self.click(wait_window(self.env, "Sorvel Test Bed"), 160, 200)

    def focus_pop_up(self):
        self.focus_month()
        self.keys("to Pop Up", "shift+Tab", until=lambda said: "Pop Up push button." in said)

    def replace_text(self, text):
        """Replaces the focused box's text; what Orca echoes of the typing is not a case."""
        self.press("ctrl+a")
        for char in text:
            self.press(char)
        self.fence()
        self.orca.hear(f"the echo of {text!r} typed", lambda said: True, self.timeout)


DATE = re.compile(r"(?:Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day, \d+ [A-Z][a-z]+ \d+")
HEADING = re.compile(r"[A-Z][a-z]+ \d+, \d{4}")  # the dialog's heading, "May 23, 1992"
ISOLATES = ("\u2066", "\u2067", "\u2068", "\u2069")


def dates(said):
    """Every date spoken, in the words the grid uses."""
    return [d for s in said for d in DATE.findall(s)]


def hears(date):
    """What a key's wait awaits when the key moves to date."""
    return lambda said: date in dates(said)


def heard(said, *words):
    """Whether what was said holds each of words."""
    text = " ".join(said)
    return all(w in text for w in words)


def says(*words):
    """What a key's wait awaits when the key's words hold each of words."""
    return lambda said: heard(said, *words)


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


def window_named(env, name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"], env=env,
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def wait_window(env, name):
    wait_until(f"a window named {name!r} to be mapped", lambda: window_named(env, name))
    return window_named(env, name)


def ended(program, what):
    """Waits until the program has ended."""
    wait_until(f"{what} to end", lambda: program.poll() is not None)


def heard_once(said, date, what, expected_to_fail=False):
    check(dates(said) == [date], f"{what}: heard {said}, not {date!r} once", expected_to_fail)


def no_heading(said, what, expected_to_fail=False):
    check(not any(HEADING.search(x) for x in said), f"{what}: the date in a second format in {said}",
          expected_to_fail)


def stop_children():
    for child in reversed(children):
        if child.poll() is None:
            child.send_signal(signal.SIGTERM)
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()


def start_desktop(root):
    """The display, window manager, accessibility bus, speech server and Orca: the programs'
    environment, and a session that types keys into them."""
    env = private_session(root)
    try:
        proc, env["DISPLAY"] = start_xvfb("1024x768x24")
    except (OSError, RuntimeError) as error:
        fail(f"cannot start Xvfb: {error}")
    children.append(proc)
    buses = Buses()
    buses.activation_environment(env)
    start(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    start_accessibility_bus(buses, env)
    subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"], env=env,
                   check=True)
    start_speech(root, env)
    # Another Orca of the same user, as on a machine where one is running: a process of that
    # name, which stopped every run of the stock launcher.
    other = os.path.join(root, "orca-elsewhere", "orca")
    os.makedirs(os.path.dirname(other))
    shutil.copy("/bin/sleep", other)
    start([other, "600"])
    orca = Orca(root, env, buses)
    s = Session(orca, env)
    s.opened("Orca starts")
    app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return app_env, s
