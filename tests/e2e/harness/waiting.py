"""Bounded waiting: poll a condition until it holds or a deadline passes."""

import time

DEFAULT_TIMEOUT = 20.0


class WaitTimeout(AssertionError):
    pass


def wait_for(condition, timeout: float = DEFAULT_TIMEOUT, interval: float = 0.1, message: str = "condition"):
    """Returns the first truthy value of condition(); fails the test when none comes before the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"timed out after {timeout:.0f} s waiting for {message}")
        time.sleep(interval)


def stays_false(condition, period: float, interval: float = 0.1) -> bool:
    """True when condition() stays falsy for the whole period: how a test checks that something does not happen."""
    deadline = time.monotonic() + period
    while time.monotonic() < deadline:
        if condition():
            return False
        time.sleep(interval)
    return not condition()


def wait_until_settled(read, timeout: float = DEFAULT_TIMEOUT, period: float = 1.0, interval: float = 0.1,
                       message: str = "a settled value"):
    """Returns read()'s value once it has not changed for period seconds; fails after timeout."""
    deadline = time.monotonic() + timeout
    value = read()
    since = time.monotonic()
    while time.monotonic() - since < period:
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"timed out after {timeout:.0f} s waiting for {message}")
        time.sleep(interval)
        current = read()
        if current != value:
            value, since = current, time.monotonic()
    return value
