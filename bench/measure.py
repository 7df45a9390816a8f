#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures, under the X server in DISPLAY, the calculator against the bare Qt window.

Start-up: in paired rounds, each round starting both programs once in a shuffled order,
the time from launch to the first window mapped and to its first complete paint, and the
peak resident memory by then; the ratios are taken within each round and their medians
reported, so that the machine's drifting load falls on both alike. BENCH_PIN, a command
such as "taskset -c 1", runs each launch on a core of its own; BENCH_VERBOSE prints every
round. Then the processor time the
calculator takes while the About credit scrolls."""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

program, bare, probe = sys.argv[1:4]
PIN = os.environ.get("BENCH_PIN", "").split()
rounds = int(os.environ.get("BENCH_ROUNDS", "30"))
scroll_seconds = float(os.environ.get("BENCH_SCROLL_SECONDS", "30"))


def launch(binary):
    """Milliseconds to the first map and to the first complete paint, and MiB at its peak."""
    with tempfile.NamedTemporaryFile(mode="r") as out:
        env = dict(os.environ, LD_PRELOAD=probe, BENCH_OUT=out.name)
        start = time.time_ns()
        subprocess.run(PIN + [binary], env=env, check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped, painted, peak_kib = (int(v) for v in out.read().split())
    return (mapped - start) / 1e6, (painted - start) / 1e6, peak_kib / 1024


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


launch(program), launch(bare)  # once each to warm the caches, not counted
ours, theirs = [], []
for _ in range(rounds):
    pair = [(program, ours), (bare, theirs)]
    random.shuffle(pair)
    for binary, samples in pair:
        samples.append(launch(binary))


def median(samples, i):
    return statistics.median(s[i] for s in samples)


def ratio(i):
    return statistics.median(a[i] / b[i] for a, b in zip(ours, theirs))


if os.environ.get("BENCH_VERBOSE"):
    for a, b in zip(ours, theirs):
        print("%.1f %.1f  %.1f %.1f" % (a[0], b[0], a[1], b[1]))
scroll = scrolling_load()
print("| measure (%d paired rounds) | calculator | bare Qt window | median ratio | target |"
      % rounds)
print("|---|---|---|---|---|")
for i, what, unit, target in ((0, "launch to first window mapped", "ms", "≤ 1.05"),
                              (1, "launch to first complete paint", "ms", "≤ 1.05"),
                              (2, "peak memory by then", "MiB", "≤ 1.08")):
    print("| %s | %.1f %s | %.1f %s | %.3f | %s |"
          % (what, median(ours, i), unit, median(theirs, i), unit, ratio(i), target))
print("| processor while the credit scrolls (%.0f s) | %.1f %% of a core | | | ≤ 3 %% |"
      % (scroll_seconds, scroll))
