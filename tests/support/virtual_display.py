"""A virtual X display of a test's own, for the scripts that drive the real programs."""
import os
import subprocess


def free_display(start):
    """The first X display number from `start` (":93" or "93") that no server holds, as ":N"."""
    n = int(str(start).lstrip(":"))
    while os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
        n += 1
    return f":{n}"


def start_xvfb(screen, number=None):
    """Starts Xvfb with one screen of `screen` ("1024x768x24") on display `number` (":93"), else on
    the first free one from SORVEL_TEST_DISPLAY, else on one Xvfb finds free itself; returns the
    process and its display name. Raises RuntimeError when Xvfb ends before it names its display,
    OSError when it cannot start."""
    if number or not os.environ.get("SORVEL_TEST_DISPLAY"):
        return _xvfb(screen, number)
    # A run beside this one may take the number between the look and the start: the next is tried.
    start = int(os.environ["SORVEL_TEST_DISPLAY"].lstrip(":"))
    for _ in range(20):
        number = free_display(start)
        try:
            return _xvfb(screen, number)
        except RuntimeError:
            start = int(number.lstrip(":")) + 1
    raise RuntimeError(f"no free display from {os.environ['SORVEL_TEST_DISPLAY']} on")


def _xvfb(screen, number):
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb"] + ([number] if number else []) +
                            ["-displayfd", str(write), "-noreset", "-nolisten", "tcp", "-screen", "0", screen],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    name = b""
    with os.fdopen(read, "rb") as pipe:
        while not name.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                proc.kill()
                proc.wait()
                raise RuntimeError("Xvfb ended before it named its display")
            name += chunk
    return proc, ":" + name.decode().strip()
