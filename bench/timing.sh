# Shell helpers of the comparison scripts, sourced by them.

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Nanoseconds since the epoch.
now() { date +%s%N; }
