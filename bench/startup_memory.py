#!/usr/bin/env python3
"""Start-up time and memory of Vivi World against a bare WebKitGTK program.

    python3 bench/startup_memory.py "BUILD/native/gtk/Vivi World" [--bare BUILD/bench/bare_webkit]

Both programs load the same home page, https://<product domain>/desktop, from the end-to-end
harness's stand-in site, under one Xvfb display, each in the harness's environment (private mount
namespace trusting the site's test authority, loopback proxy, own HOME and XDG directories). They
run interleaved: one warm-up each, then the repetitions alternating.

- Start-up time: from just before the process is started to the arrival at the site of the beacon
  that the home page sends as its load event fires, observed the same way for both programs.
- Memory: once the home page has loaded and the settle time has passed, the distinct resident
  pages of the program's whole process tree (see process_memory.py; root reads frame numbers).
- Page load: the page then navigates its main frame to itself, hop after hop. The median time
  from one load beacon to the next is a page load inside a running program, waits on the loopback
  site included. Each hop also reports its navigation timing; its time from navigation start to
  the load event less the waits on the network (connecting, and request to last response byte)
  is the engine's own work on the load: the navigation decision, the main-frame guard's check,
  parsing, scripts (the script bridge among them) and the load event. Each program's figure is
  that work's trimmed mean (the middle 80 % of all hops of all runs); the engine reports it in
  whole milliseconds, so the mean of many hops is what resolves a fraction of one. What the shell
  adds to a page load is the median, over the repetitions, of the difference between the shell's
  run and the bare program's run that followed it (each run's own trimmed mean): the two runs of
  a pair meet the same load on the machine, so other work that comes and goes moves the pairs
  less than it moves the two programs' figures.
- CPU time per page load: the CPU time the program's whole process tree spends over the hops,
  divided by their number. It counts work on any thread, on the way of the load or beside it (the
  software rendering of the window among it); it is printed for information.

Medians, ratios and PASS/FAIL against the targets are printed; a FAIL does not fail the run.
"""

import argparse
import dataclasses
import os
import pathlib
import signal
import statistics
import sys
import tempfile
import time
from collections.abc import Callable

# The work tree stays as it was: no byte-code caches beside the modules imported here.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from harness import product_domain  # noqa: E402  (also puts the stand-in site on the path)
from harness.processes import OwnedProcess  # noqa: E402
from harness.session_bus import start_session_bus  # noqa: E402
from harness.shell import ShellEnvironment, namespace_command  # noqa: E402
from harness.trust import make_trust_bundle  # noqa: E402
from harness.xserver import start_xvfb  # noqa: E402

from bench_site import BenchSite  # noqa: E402
from process_memory import process_tree, tree_memory  # noqa: E402

TIME_RATIO_TARGET = 1.05
MEMORY_TARGET_MB = 5.0
PAGE_LOAD_TARGET_MS = 1.0
LOAD_TIMEOUT = 60.0
MB = 1e6
TRIM = 0.1
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


@dataclasses.dataclass(frozen=True)
class Program:
    name: str
    command: list[str]
    environment: ShellEnvironment
    # Programs that trust the site through their HOME's NSS database run outside the namespace.
    in_namespace: bool = True
    variables: dict[str, str] | None = None


@dataclasses.dataclass(frozen=True)
class Measurement:
    startup: float
    memory: int
    by_frame: bool
    page_load: float | None
    engine_work: list[float]
    cpu_per_load: float
    # The repetition the run belongs to; 0 for a warm-up.
    repetition: int = 0


def environment_for(name: str, directory: pathlib.Path, display: str, bus: str, proxy: str) -> ShellEnvironment:
    homes = [directory / name / part for part in ("home", "config", "data", "cache", "runtime")]
    for path in homes:
        path.mkdir(mode=0o700, parents=True)
    return ShellEnvironment(display, *homes, bus, proxy)


def engine_work(timing: dict) -> float | None:
    """Seconds of a page load spent other than waiting on the network, from its navigation timing."""
    try:
        if timing["loadEventStart"] <= 0:
            return None
        total = timing["loadEventStart"] - timing["startTime"]
        network = (timing["responseEnd"] - timing["requestStart"]) + (timing["connectEnd"] - timing["domainLookupStart"])
    except (KeyError, TypeError):
        return None
    return (total - network) / 1e3


def tree_cpu_time(root: int) -> float:
    """Seconds of CPU time, user and system, of the process tree's living processes so far."""
    ticks = 0
    for pid in process_tree(root):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                text = stat.read()
        except OSError:
            continue
        # After the parenthesised command name: state is field 3, utime and stime are fields 14 and 15.
        fields = text[text.rindex(")") + 2:].split()
        ticks += int(fields[11]) + int(fields[12])
    return ticks / CLOCK_TICKS


def trimmed_mean(values: list[float]) -> float | None:
    if not values:
        return None
    ordered = sorted(values)
    cut = int(len(ordered) * TRIM)
    return statistics.fmean(ordered[cut:len(ordered) - cut])


def measure(program: Program, site: BenchSite, bundle: pathlib.Path, log: pathlib.Path,
            settle: float) -> Measurement | None:
    clock = site.clock
    clock.reset()
    started = time.monotonic()
    command = namespace_command(bundle, program.command) if program.in_namespace else program.command
    process = OwnedProcess(command, log, env=program.variables or program.environment.variables())
    try:
        loaded = clock.wait_for_load(0, LOAD_TIMEOUT)
        if loaded is None:
            print(f"  {program.name}: no load beacon within {LOAD_TIMEOUT:.0f} s; its output ends:\n"
                  f"{process.output()[-2000:]}", file=sys.stderr)
            return None
        time.sleep(settle)
        memory, by_frame = tree_memory(process.pid)
        cpu_before = tree_cpu_time(process.pid)
        clock.release()
        clock.wait_for_load(clock.hops, LOAD_TIMEOUT)
        cpu_per_load = (tree_cpu_time(process.pid) - cpu_before) / clock.hops
        arrivals = clock.arrivals()
        # From the first hop on: the way from the home page to hop 1 waited for the memory reading.
        intervals = [arrivals[hop + 1] - arrivals[hop] for hop in range(1, clock.hops)
                     if hop in arrivals and hop + 1 in arrivals]
        works = [engine_work(timing) for hop, timing in clock.timings().items() if hop > 0]
        return Measurement(loaded - started, memory, by_frame, statistics.median(intervals) if intervals else None,
                           [work for work in works if work is not None], cpu_per_load)
    finally:
        process.stop()


def describe(measurement: Measurement) -> str:
    page_load = f"{measurement.page_load * 1e3:7.2f} ms" if measurement.page_load is not None else "   none"
    work = trimmed_mean(measurement.engine_work)
    work_text = f"{work * 1e3:6.2f} ms" if work is not None else "  none"
    return (f"start-up {measurement.startup * 1e3:8.1f} ms, memory {measurement.memory / MB:7.1f} MB, "
            f"page load {page_load} (engine work {work_text}, CPU {measurement.cpu_per_load * 1e3:6.1f} ms)")


def paired_differences(shell: list[Measurement], bare: list[Measurement]) -> list[float]:
    """Per repetition with both runs' engine work: the shell's trimmed mean less the bare program's."""
    bare_work = {run.repetition: trimmed_mean(run.engine_work) for run in bare}
    differences = []
    for run in shell:
        work, other = trimmed_mean(run.engine_work), bare_work.get(run.repetition)
        if work is not None and other is not None:
            differences.append(work - other)
    return differences


def verdict(passed: bool) -> str:
    return "PASS" if passed else "FAIL"


def summarise(shell: list[Measurement], bare: list[Measurement], label: str = "Vivi World") -> None:
    def median(runs: list[Measurement], field: str) -> float | None:
        values = [getattr(run, field) for run in runs if getattr(run, field) is not None]
        return statistics.median(values) if values else None

    def work(runs: list[Measurement]) -> float | None:
        return trimmed_mean([value for run in runs for value in run.engine_work])

    def row(label: str, values: list[float | None], scale: float) -> None:
        print(f"  {label:26}" + "".join(f"{v * scale:14.2f}" if v is not None else f"{'none':>14}" for v in values))

    print(f"\nMedians over {len(shell)} runs of {label} and {len(bare)} of the bare engine:")
    print(f"  {'':26}{label:>14}{'bare engine':>14}")
    row("start-up (ms)", [median(runs, "startup") for runs in (shell, bare)], 1e3)
    row("memory (MB)", [median(runs, "memory") for runs in (shell, bare)], 1 / MB)
    row("page load (ms)", [median(runs, "page_load") for runs in (shell, bare)], 1e3)
    works = [work(runs) for runs in (shell, bare)]
    row("engine work, trimmed (ms)", works, 1e3)
    row("CPU per page load (ms)", [median(runs, "cpu_per_load") for runs in (shell, bare)], 1e3)
    if not all(run.by_frame for run in shell + bare):
        print("  warning: memory summed from resident sizes in some runs, not counted by page frame")

    ratio = median(shell, "startup") / median(bare, "startup")
    print(f"Start-up time ratio: {ratio:.3f} (target at most {TIME_RATIO_TARGET}): "
          f"{verdict(ratio <= TIME_RATIO_TARGET)}")
    difference = (median(shell, "memory") - median(bare, "memory")) / MB
    print(f"Memory above the bare engine: {difference:+.2f} MB (target at most {MEMORY_TARGET_MB:g} MB): "
          f"{verdict(difference <= MEMORY_TARGET_MB)}")
    differences = paired_differences(shell, bare)
    if differences:
        added = statistics.median(differences) * 1e3
        quarters = statistics.quantiles(differences, n=4) if len(differences) > 1 else None
        spread = f", middle half {quarters[0] * 1e3:+.2f} to {quarters[2] * 1e3:+.2f} ms" if quarters else ""
        print(f"Added to a page load's engine work: {added:+.2f} ms, median of {len(differences)} pairs of runs"
              f"{spread} (target under {PAGE_LOAD_TARGET_MS:g} ms): {verdict(added < PAGE_LOAD_TARGET_MS)}")


def run_interleaved(programs: list[Program], site: BenchSite, bundle: pathlib.Path, directory: pathlib.Path,
                    repetitions: int, settle: float) -> dict[str, list[Measurement]]:
    """One warm-up of each program, then the repetitions alternating; the successful runs by name."""
    results: dict[str, list[Measurement]] = {program.name: [] for program in programs}
    for program in programs:
        warm = measure(program, site, bundle, directory / f"{program.name}-warm-up.log", settle)
        print(f"warm-up {program.name:5}: {describe(warm) if warm else 'failed'}", flush=True)
    for repetition in range(1, repetitions + 1):
        for program in programs:
            run = measure(program, site, bundle, directory / f"{program.name}-{repetition}.log", settle)
            print(f"run {repetition:2} {program.name:5}: {describe(run) if run else 'failed'}", flush=True)
            if run:
                results[program.name].append(dataclasses.replace(run, repetition=repetition))
    return results


def add_run_arguments(parser: argparse.ArgumentParser) -> None:
    parser.add_argument("--repetitions", type=int, default=10)
    parser.add_argument("--hops", type=int, default=20, help="page loads after the home page, per run")
    parser.add_argument("--settle", type=float, default=2.0, help="seconds from load to the memory reading")


ProgramsFor = Callable[[BenchSite, pathlib.Path, str, str], tuple[list[Program], pathlib.Path]]


def parse_arguments(description: str, executable_help: str, bare_help: str,
                    default_bare: Callable[[pathlib.Path], pathlib.Path]):
    """The run's arguments, and the shell's and the bare program's paths, both checked to exist."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("executable", type=pathlib.Path, help=executable_help)
    parser.add_argument("--bare", type=pathlib.Path, help=bare_help)
    add_run_arguments(parser)
    arguments = parser.parse_args()
    executable = arguments.executable.resolve()
    bare = (arguments.bare or default_bare(executable)).resolve()
    for path in (executable, bare):
        if not path.is_file():
            parser.error(f"{path} does not exist")
    return arguments, executable, bare


def compare_with_bare(arguments, programs_for: ProgramsFor, shell: str, label: str) -> int:
    """Serves the site, starts the display and the session bus, runs the programs programs_for makes
    (given the site, the run's directory, the display and the bus address; it also returns the
    certificate bundle) interleaved, and summarises the shell's runs against the bare program's."""
    with tempfile.TemporaryDirectory(prefix="vivi-bench-") as temporary:
        directory = pathlib.Path(temporary)
        site = BenchSite(directory / "certificates", product_domain(), max(arguments.hops, 1))
        processes: list[OwnedProcess] = []
        with site:
            try:
                xvfb, display = start_xvfb(directory)
                processes.append(xvfb)
                bus, bus_address = start_session_bus(directory)
                processes.append(bus)
                programs, bundle = programs_for(site, directory, display, bus_address)
                results = run_interleaved(programs, site, bundle, directory, arguments.repetitions,
                                          arguments.settle)
            finally:
                for process in reversed(processes):
                    process.stop()
        if not results[shell] or not results["bare"]:
            print("no successful run of one of the programs", file=sys.stderr)
            return 1
        summarise(results[shell], results["bare"], label=label)
    return 0


def main() -> int:
    arguments, executable, bare = parse_arguments(
        __doc__.splitlines()[0], "the Vivi World executable",
        "the bare WebKitGTK program (default: bench/bare_webkit of the executable's build)",
        lambda executable: executable.parent.parent.parent / "bench" / "bare_webkit")

    def programs_for(site: BenchSite, directory: pathlib.Path, display: str, bus_address: str):
        bundle = make_trust_bundle(site.authority, directory)
        return [
            Program("shell", [str(executable)],
                    environment_for("shell", directory, display, bus_address, site.proxy_url)),
            Program("bare", [str(bare), site.url("/desktop")],
                    environment_for("bare", directory, display, bus_address, site.proxy_url)),
        ], bundle

    return compare_with_bare(arguments, programs_for, "shell", "Vivi World")


if __name__ == "__main__":
    # Ended from outside, it still ends every process it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    sys.exit(main())
