"""A virtual X display of a test's own, for the scripts that drive the real programs."""
import os
import subprocess


def start_xvfb(screen, number=None):
    """Starts Xvfb with one screen of `screen` ("1024x768x24") on display `number` (":93"), or on
    the first free one; returns the process and its display name. Raises RuntimeError when Xvfb
    ends before it names its display, OSError when it cannot start."""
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
