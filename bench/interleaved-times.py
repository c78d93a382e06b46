#!/usr/bin/env python3
"""Times whole commands, taking turns: round after round, each command once, so that a machine
whose speed drifts during the measurement slows every command alike. Prints, per command, the
median wall time in ms, the mean user and system time and the mean minor page faults.
  interleaved-times.py [--warmup N] ROUNDS COMMAND...   (each COMMAND one shell-quoted string)
Standard output and error of the commands go to /dev/null."""
import argparse
import os
import shlex
import statistics
import time

parser = argparse.ArgumentParser()
parser.add_argument("--warmup", type=int, default=20)
parser.add_argument("rounds", type=int)
parser.add_argument("commands", nargs="+")
arguments = parser.parse_args()
commands = [shlex.split(command) for command in arguments.commands]
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
samples = [[] for _ in commands]
for round_ in range(arguments.warmup + arguments.rounds):
    for command, kept in zip(commands, samples):
        start = time.perf_counter()
        child = os.posix_spawnp(command[0], command, os.environ, file_actions=actions)
        _, status, usage = os.wait4(child, 0)
        wall = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            raise SystemExit(f"failed: {shlex.join(command)}")
        if round_ >= arguments.warmup:
            kept.append((wall, usage.ru_utime, usage.ru_stime, usage.ru_minflt))
for command, kept in zip(arguments.commands, samples):
    wall = statistics.median(s[0] for s in kept) * 1000
    user = statistics.mean(s[1] for s in kept) * 1000
    system = statistics.mean(s[2] for s in kept) * 1000
    faults = statistics.mean(s[3] for s in kept)
    print(f"{wall:.3f} {user:.3f} {system:.3f} {faults:.0f} {command}")
