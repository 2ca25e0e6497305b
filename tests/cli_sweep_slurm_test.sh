#!/bin/bash
# A sweep and a parameter study as Slurm job arrays on a one-node cluster
# started here (private munge, controller and node daemons, all files in the
# work directory), then merged: the whole sweep and the whole study. Skips
# where the daemons cannot be started.
. "$(dirname "$0")/cli_test_setup.sh"
TRL="$FIXTURES/experiment.trl"
PAR="$FIXTURES/sweep.par"
T="$WORK/slurm"
skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in munged slurmctld slurmd sbatch sinfo scontrol python3; do
    command -v $tool > /dev/null || skip "$tool is not installed"
done
[ "$(id -u)" -eq 0 ] || skip "the daemons run as root here"

stop_daemons() {
    [ -e "$T/slurm.conf" ] && SLURM_CONF="$T/slurm.conf" scontrol shutdown > /dev/null 2>&1
    for pidfile in "$T/slurmd.pid" "$T/slurmctld.pid" "$T/munge/pid"; do
        [ -s "$pidfile" ] || continue
        pid=$(cat "$pidfile")
        for _ in $(seq 50); do
            kill -0 "$pid" 2> /dev/null || break
            kill "$pid" 2> /dev/null
            sleep 0.1
        done
        kill -9 "$pid" 2> /dev/null
    done
    rm -rf "$WORK"
}
trap stop_daemons EXIT

mkdir -p "$T/munge" "$T/state" "$T/spool"
chmod 700 "$T/munge"
dd if=/dev/urandom of="$T/munge/key" bs=1024 count=1 2> /dev/null
chmod 600 "$T/munge/key"
munged --force --socket="$T/munge/sock" --key-file="$T/munge/key" --pid-file="$T/munge/pid" \
    --log-file="$T/munge/log" --seed-file="$T/munge/seed" || skip "munged does not start"
free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
HOST=$(hostname -s)
cat > "$T/slurm.conf" << CONF
ClusterName=zorbeltest
SlurmctldHost=$HOST
SlurmUser=root
SlurmdUser=root
SlurmctldPort=$(free_port)
SlurmdPort=$(free_port)
AuthType=auth/munge
AuthInfo=socket=$T/munge/sock
CredType=cred/munge
StateSaveLocation=$T/state
SlurmdSpoolDir=$T/spool
SlurmctldPidFile=$T/slurmctld.pid
SlurmdPidFile=$T/slurmd.pid
SlurmctldLogFile=$T/slurmctld.log
SlurmdLogFile=$T/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
ReturnToService=2
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
NodeName=$HOST CPUs=$(nproc) State=UNKNOWN
PartitionName=test Nodes=ALL Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$T/slurm.conf"
slurmctld -f "$SLURM_CONF" || skip "slurmctld does not start"
slurmd -f "$SLURM_CONF" || skip "slurmd does not start"
for _ in $(seq 150); do
    sinfo -h -o %T 2> /dev/null | grep -q idle && break
    sleep 0.2
done
sinfo -h -o %T 2> /dev/null | grep -q idle || skip "the node does not come up: $(tail -n 3 "$T/slurmd.log")"

cat > "$T/job.sh" << JOB
#!/bin/sh
exec "$CLI" sweep "$TRL" --params "$PAR" --seeds 20-26 --jobs 1 \\
    --shard \$SLURM_ARRAY_TASK_ID/\$SLURM_ARRAY_TASK_COUNT --out "$WORK/shard-\$SLURM_ARRAY_TASK_ID"
JOB
timeout 300 sbatch --array=1-3 --wait --chdir="$WORK" -o "$T/job-%a.log" "$T/job.sh" > /dev/null ||
    fail "the job array failed: $(cat "$T"/job-*.log 2> /dev/null)"
"$CLI" merge "$WORK"/shard-* --out "$WORK/merged" > "$WORK/merged.out" || fail "merge"
"$CLI" sweep "$TRL" --params "$PAR" --seeds 20-26 --out "$WORK/whole" > "$WORK/whole.out" ||
    fail "sweep"
same_result "$WORK/whole" "$WORK/merged" "merged sweep" all

STUDY="--vary population=20,40 --vary start-genome=current,random"
cat > "$T/study.sh" << JOB
#!/bin/sh
exec "$CLI" sweep "$TRL" --params "$PAR" --seeds 20-21 $STUDY --jobs 1 \\
    --shard \$SLURM_ARRAY_TASK_ID/\$SLURM_ARRAY_TASK_COUNT --out "$WORK/study-\$SLURM_ARRAY_TASK_ID"
JOB
timeout 300 sbatch --array=1-3 --wait --chdir="$WORK" -o "$T/study-%a.log" "$T/study.sh" \
    > /dev/null || fail "the study's job array failed: $(cat "$T"/study-*.log 2> /dev/null)"
"$CLI" merge "$WORK"/study-* --out "$WORK/study-merged" > "$WORK/study-merged.out" ||
    fail "merge the study"
# shellcheck disable=SC2086
"$CLI" sweep "$TRL" --params "$PAR" --seeds 20-21 $STUDY --out "$WORK/study-whole" \
    > "$WORK/study-whole.out" || fail "study"
same_result "$WORK/study-whole" "$WORK/study-merged" "merged study" all
echo ok
