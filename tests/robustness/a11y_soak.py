#!/usr/bin/python3
"""The dialog soak with the accessibility bus on and a screen reader's listener attached.

Run inside dbus-run-session: a11y_soak.py TEST_ROBUSTNESS [GTEST_FILTER]. Starts a virtual
display, the accessibility bus and its registry, and a listener for every object, window and key
event (as a screen reader listens), then the soak binary on that display with Qt's accessibility
bridge on; its status is the test's. In the sanitizer build the leak check runs at the binary's
exit with the suppression of what Qt's bridge keeps; without it, the
same soak is first shown to report them."""
import os
import subprocess
import sys
import tempfile
import time

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as error:
    sys.exit(f"FAIL: no pyatspi under {sys.executable} ({error}); install python3-pyatspi, gir1.2-atspi-2.0")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from a11y_sanitizer import bus_options  # noqa: E402

LIBEXEC = "/usr/libexec"
children = []


def fail(reason):
    sys.exit(f"FAIL: {reason}")


def start(args, **kwargs):
    try:
        proc = subprocess.Popen(args, **kwargs)
    except OSError as error:
        fail(f"cannot start {args[0]}: {error}")
    children.append(proc)
    return proc


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def start_display():
    read, write = os.pipe()
    start(["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp", "-screen", "0", "1024x768x24"],
          pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    with os.fdopen(read, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                fail("Xvfb ended before it named its display")
            number += chunk
    return ":" + number.decode().strip()


def main():
    if len(sys.argv) not in (2, 3):
        fail("usage: a11y_soak.py TEST_ROBUSTNESS [GTEST_FILTER]")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS", "").startswith(("unix:", "tcp:")):
        fail("no session bus: run this inside dbus-run-session")
    os.environ["DISPLAY"] = start_display()
    start([os.path.join(LIBEXEC, "at-spi-bus-launcher"), "--launch-immediately"])
    start([os.path.join(LIBEXEC, "at-spi2-registryd")])

    events = {"object": 0, "key": 0}

    def on_event(event):
        events["object"] += 1

    def on_key(event):
        events["key"] += 1
        return False  # heard, not consumed

    end = time.monotonic() + 10
    while not pyatspi.Registry.getDesktop(0):
        if time.monotonic() > end:
            fail("the accessibility registry did not come up")
        time.sleep(0.05)
    pyatspi.Registry.registerEventListener(on_event, "object:", "window:")
    pyatspi.Registry.registerKeystrokeListener(on_key, mask=pyatspi.allModifiers(),
                                               kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT))

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C")
    env.pop("QT_ACCESSIBILITY", None)
    filter_ = f"--gtest_filter={sys.argv[2] if len(sys.argv) == 3 else 'DialogSoak.*'}"

    def soak(env, cycles):
        """Runs the soak with the listener fed; returns its status and what it wrote on stderr."""
        before = events["object"]
        with open(os.devnull, "w") as quiet, tempfile.TemporaryFile("w+") as err:
            proc = start([sys.argv[1], filter_], env=dict(env, SORVEL_SOAK_CYCLES=str(cycles)), stdout=quiet, stderr=err)
            while proc.poll() is None:
                pump()
                time.sleep(0.01)
            err.seek(0)
            said = err.read()
        if events["object"] == before:
            fail("the listener heard nothing: the bridge was not on")
        return proc.returncode, said

    if env.get("ASAN_OPTIONS"):
        # Without the suppression, LeakSanitizer reports the key events Qt's bridge keeps; once it
        # does not, the suppression has outlived its reason.
        status, err = soak(dict(bus_options(env), LSAN_OPTIONS=env.get("LSAN_OPTIONS", "")), 40)
        if status == 0 or "sendThroughApplicationEventFilters" not in err:
            fail(f"without the suppression the soak ended with status {status} and no report of the bridge's "
                 f"key events:\n{err[-3000:]}")
        print("without the suppression: LeakSanitizer reports the bridge's key events", flush=True)
        env, cycles = bus_options(env), 100
    else:
        cycles = 200
    status, err = soak(env, cycles)
    print(f"{cycles} cycles: the listener heard {events['object']} object and window events and {events['key']} keys",
          flush=True)
    if status != 0:
        fail(f"the soak ended with status {status}:\n{err[-5000:]}")
    print("ok", flush=True)


try:
    main()
finally:
    for child in reversed(children):
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(3)
            except subprocess.TimeoutExpired:
                child.kill()
