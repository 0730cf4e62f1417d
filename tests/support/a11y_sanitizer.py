"""Sanitizer options for a program of the sanitizer build run with the accessibility bus on."""
import os

SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan_a11y.supp")


def bus_options(env):
    """env with LeakSanitizer told what Qt's accessibility bridge keeps (lsan_a11y.supp), and the
    slow unwinder, the only one that reaches through Qt's frames to the frame the suppression
    names. Unchanged outside the sanitizer build (no ASAN_OPTIONS)."""
    if not env.get("ASAN_OPTIONS"):
        return env
    lsan = ":".join(filter(None, [env.get("LSAN_OPTIONS"), f"suppressions={SUPPRESSIONS}"]))
    return dict(env, ASAN_OPTIONS=env["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0", LSAN_OPTIONS=lsan)
