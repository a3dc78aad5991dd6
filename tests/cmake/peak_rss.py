#!/usr/bin/env python3
# Runs a command and fails when its peak resident memory passes a limit: peak_rss.py LIMIT_MIB CMD ARGS...
import resource
import subprocess
import sys

limit_mib = float(sys.argv[1])
code = subprocess.call(sys.argv[2:])
peak_mib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0
print(f"peak resident memory {peak_mib:.0f} MiB (limit {limit_mib:.0f} MiB), exit {code}")
if code != 0:
    sys.exit(code)
if peak_mib > limit_mib:
    print("memory grew past the limit")
    sys.exit(1)
