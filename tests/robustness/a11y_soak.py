#!/usr/bin/python3
"""The dialog soak with the accessibility bus on and a screen reader's listener attached.

Run inside dbus-run-session: a11y_soak.py TEST_ROBUSTNESS [GTEST_FILTER]. Starts a virtual
display, the accessibility bus and its registry, and a listener for every object, window and key
event (as a screen reader listens), then the soak binary on that display with Qt's accessibility
bridge on; its status is the test's. In the sanitizer build the leak check runs at the binary's
exit with the suppression of what Qt's bridge keeps; without it, the
same soak is first shown to report them."""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from a11y_sanitizer import bus_options  # noqa: E402
from desktop_bus import fail, pump, start, start_bus, start_display, stop_children, wait_for  # noqa: E402
import pyatspi  # noqa: E402


def main():
    if len(sys.argv) not in (2, 3):
        fail("usage: a11y_soak.py TEST_ROBUSTNESS [GTEST_FILTER]")
    os.environ["DISPLAY"] = start_display()
    start_bus()

    events = {"object": 0, "key": 0}

    def on_event(event):
        events["object"] += 1

    def on_key(event):
        events["key"] += 1
        return False  # heard, not consumed

    wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0))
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
            fail(f"the listener heard nothing: the bridge was not on; the soak said:\n{said[-3000:]}")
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
    stop_children()
