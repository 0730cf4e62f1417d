"""What the accessibility bus tests share: a display, the bus and its registry, a reader that
notes what a screen reader would speak, keys pressed through the registry, and the checks."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from virtual_display import start_xvfb  # noqa: E402

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as error:
    sys.exit(f"FAIL: no pyatspi under {sys.executable} ({error}); install python3-pyatspi, gir1.2-atspi-2.0")

LIBEXEC = "/usr/libexec"
TIMEOUT = 10.0
children = []
failures = []


def fail(reason):
    sys.exit(f"FAIL: {reason}")


def start(args, **kwargs):
    try:
        proc = subprocess.Popen(args, **kwargs)
    except OSError as error:
        fail(f"cannot start {args[0]}: {error}")
    children.append(proc)
    return proc


def pump(seconds=0.0):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, predicate, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            value = predicate()
        except Exception:  # an object may go away while it is looked at
            value = None
        if value:
            return value
        time.sleep(0.02)
    fail(f"timed out waiting for {what}")


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"  not ok: {message}", flush=True)


def start_display():
    """A display of its own (start_xvfb: from SORVEL_TEST_DISPLAY where set)."""
    try:
        proc, name = start_xvfb("800x600x24")
    except (OSError, RuntimeError) as error:
        fail(f"cannot start Xvfb: {error}")
    children.append(proc)
    return name


def start_bus():
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS", "").startswith(("unix:", "tcp:")):
        fail("no session bus: run this inside dbus-run-session")
    for program in ("at-spi-bus-launcher", "at-spi2-registryd"):
        if not os.access(os.path.join(LIBEXEC, program), os.X_OK):
            fail(f"{LIBEXEC}/{program} is missing; install at-spi2-core")
    start([os.path.join(LIBEXEC, "at-spi-bus-launcher"), "--launch-immediately"])
    start([os.path.join(LIBEXEC, "at-spi2-registryd")])


class Reader:
    """What Orca's default script speaks: the object that gets the focus, an object with the
    notification role that becomes showing, and the text a name change of the focused object
    carries (Qt 6.4 carries none)."""

    def __init__(self):
        self.spoken = []
        self.name_changes = []
        self.hidden_events = []  # from the dialog's four hidden labels, which should be silent
        self.focused = None
        pyatspi.Registry.registerEventListener(self.on_event, "object:", "window:")

    def on_event(self, event):
        try:
            source = event.source
            if source.getRole() == pyatspi.ROLE_LABEL and source.name in ("5", "23", "1992", "0", "12", "31", "9999",
                                                                       "2", "1", "1993"):
                self.hidden_events.append(event.type)
            if event.type.startswith("object:state-changed:focused"):
                # A reader does not repeat a focus that stays on the same object.
                if event.detail1 and source != self.focused:
                    self.focused = source
                    self.spoken.append(source.name)
            elif event.type.startswith("object:state-changed:showing"):
                if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.spoken.append(source.name)
            elif event.type.startswith("object:property-change:accessible-name"):
                self.name_changes.append(source)
                if source == self.focused and isinstance(event.any_data, str) and event.any_data:
                    self.spoken.append(event.any_data)
        except Exception:  # an event about a window freed since: nothing left to read or say
            pass

    def last(self):
        return self.spoken[-1] if self.spoken else None

    def hears(self, text):
        """Waits until the reader's last words are the text."""
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            pump(0.02)
            if self.last() == text:
                return True
        return False


KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Prior": 0xFF55,
           "Next": 0xFF56, "Home": 0xFF50, "End": 0xFF57, "Tab": 0xFF09, "space": 0x20}
MODIFIER_KEYCODES = {"ctrl": 37, "shift": 50}  # Control_L, Shift_L in the X server's default keymap


def press(key):
    """A key as a person presses it, through the registry's synthesized X events."""
    *modifiers, name = key.split("+")
    for modifier in modifiers:
        pyatspi.Registry.generateKeyboardEvent(MODIFIER_KEYCODES[modifier], None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)
    for modifier in reversed(modifiers):
        pyatspi.Registry.generateKeyboardEvent(MODIFIER_KEYCODES[modifier], None, pyatspi.KEY_RELEASE)


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate)


def walk(obj):
    for child in obj:
        yield child
        yield from walk(child)


def states(obj):
    return obj.getState()


def stop_children():
    for child in reversed(children):
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(3)
            except subprocess.TimeoutExpired:
                child.kill()


def build_locale(folder, name):
    """The C library's locale name ("de_DE.UTF-8") built from its sources into folder, for
    LOCPATH, so that the machine needs only the sources (package locales)."""
    language = name.split(".")[0]
    try:
        subprocess.run(["localedef", "-i", language, "-f", "UTF-8", os.path.join(folder, name)],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    except (OSError, subprocess.TimeoutExpired) as error:
        fail(f"cannot run localedef for {name}: {error}")
    if not os.path.isdir(os.path.join(folder, name)):
        fail(f"localedef built no {name}; install the package locales")
