#!/usr/bin/python3
"""Measures, under the X server in DISPLAY, the calculator against the bare Qt window:
time from process start to the first complete paint and the peak resident memory by
then (medians of several runs), and the processor time the calculator takes while the
About credit scrolls."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

program, bare, probe = sys.argv[1:4]
runs = int(os.environ.get("BENCH_RUNS", "9"))
scroll_seconds = float(os.environ.get("BENCH_SCROLL_SECONDS", "30"))


def first_paint(binary):
    with tempfile.NamedTemporaryFile(mode="r") as out:
        env = dict(os.environ, LD_PRELOAD=probe, BENCH_OUT=out.name)
        start = time.time_ns()
        subprocess.run([binary], env=env, check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        painted, peak_kib = (int(v) for v in out.read().split())
    return (painted - start) / 1e6, peak_kib / 1024


def measure(binary):
    first_paint(binary)  # once to warm the caches, not counted
    samples = [first_paint(binary) for _ in range(runs)]
    return (statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples))


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def scrolling_load():
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                 "^色环电阻计算器$"], capture_output=True, text=True,
                                timeout=30).stdout.split()[0]
        time.sleep(1)
        subprocess.run(["xdotool", "mousemove", "--window", window, "420", "460", "click", "1"],
                       check=True)
        time.sleep(1)
        before, clock = cpu_seconds(process.pid), time.monotonic()
        time.sleep(scroll_seconds)
        used, elapsed = cpu_seconds(process.pid) - before, time.monotonic() - clock
        return 100 * used / elapsed
    finally:
        process.terminate()
        process.wait()


ours_ms, ours_mib = measure(program)
bare_ms, bare_mib = measure(bare)
scroll = scrolling_load()
print("| measure | calculator | bare Qt window | ratio | target |")
print("|---|---|---|---|---|")
print("| first complete paint (median of %d) | %.1f ms | %.1f ms | %.2f | ≤ 1.10 |"
      % (runs, ours_ms, bare_ms, ours_ms / bare_ms))
print("| peak memory by then (median) | %.1f MiB | %.1f MiB | %.2f | ≤ 1.10 |"
      % (ours_mib, bare_mib, ours_mib / bare_mib))
print("| processor while the credit scrolls (%.0f s) | %.1f %% of a core | | | ≤ 4 %% |"
      % (scroll_seconds, scroll))
