"""The end-to-end harness: the real shell under Xvfb against the stand-in site."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "site"))

from .shell_test_case import MAIN_TITLE, ShellRun, ShellTestCase, product_domain, short_version  # noqa: E402
from .waiting import stays_false, wait_for, wait_until_settled  # noqa: E402
from .app import AppTestCase  # noqa: E402

__all__ = ["AppTestCase", "MAIN_TITLE", "ShellRun", "ShellTestCase", "product_domain", "short_version", "stays_false", "wait_for",
           "wait_until_settled"]
