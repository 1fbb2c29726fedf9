#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# "Print Kept Dist" through a real print queue: a private cupsd (its own
# configuration, spool, logs and socket in a scratch folder) with a cups-pdf
# printer as the default printer. The probe prints the kept file on the
# default printer and writes the lines the printout must show; the PDF that
# cups-pdf writes is read back with pdftotext and compared. Then the prints
# that must fail, each with the failure message and its reason: the queue
# refuses jobs, the queue is stopped, the printer's backend fails, and a
# print server takes the connection and never answers (within the time
# limit of 10 s). On the way, the paper that a print is laid out for: the
# printer's default, or the one the user chose for the printer.
#
#   cups_print_test.sh KEPT_PRINT_PROBE PAPER_PROBE
#
# cupsd and the cups-pdf backend need root (cups-pdf refuses to run
# otherwise), so the scheduler runs as root: directly when the test does, or
# through password-less sudo. The probe and the cups clients run as the
# calling user. Exit 77 (skipped) when cups cannot be started here.
set -u

probe=${1:?usage: cups_print_test.sh KEPT_PRINT_PROBE PAPER_PROBE}
paper_probe=${2:?usage: cups_print_test.sh KEPT_PRINT_PROBE PAPER_PROBE}
PATH=$PATH:/usr/sbin:/sbin
export PATH

skip() {
    echo "SKIPPED: $*"
    exit 77
}

for tool in cupsd lpadmin lpstat cupsreject cupsaccept cupsdisable cupsenable pdftotext python3; do
    command -v "$tool" >/dev/null 2>&1 ||
        skip "$tool is not installed (cups, cups-client, poppler-utils, python3)"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -e "$backend" ] && [ -e "$ppd" ] || skip "cups-pdf is not installed (printer-driver-cups-pdf)"

if [ "$(id -u)" -eq 0 ]; then
    asroot=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    asroot="sudo -n"
else
    skip "cupsd with the cups-pdf backend needs root: run as root or with password-less sudo"
fi

# The scratch folder: the scheduler (root) writes into it, the filters (user
# lp) read from it, so everybody may pass through it.
work=$(mktemp -d "${TMPDIR:-/tmp}/tavcalc-cups.XXXXXX") || exit 1
chmod 755 "$work"
queue="tavcalc-test-$$"
cupspdf_conf="/etc/cups/cups-pdf-$queue.conf"
cupsd_pid=""
silent_pid=""

cleanup() {
    [ -n "$silent_pid" ] && kill "$silent_pid" 2>/dev/null
    if [ -n "$cupsd_pid" ]; then
        $asroot kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    $asroot rm -f "$cupspdf_conf"
    $asroot rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

show_logs() {
    for log in "$work"/log/cupsd.out "$work"/log/error_log "$work"/cups-pdf-log/*; do
        [ -r "$log" ] || continue
        echo "--- $log"
        tail -n 40 "$log"
    done
}

fail() {
    echo "FAILED: $*"
    show_logs
    exit 1
}

mkdir -p "$work/etc/ppd" "$work/log" "$work/spool/tmp" "$work/state" "$work/cache" "$work/ssl" \
    "$work/client" "$work/home" "$work/kept" "$work/out"
chmod 777 "$work/out" # cups-pdf writes here as the job's user

# The scheduler's programs with one backend more: a printer that always fails.
# Backends must belong to root.
$asroot mkdir -p "$work/serverbin/backend"
for part in /usr/lib/cups/*; do
    [ "$(basename "$part")" = backend ] || $asroot ln -s "$part" "$work/serverbin/"
done
for backend in /usr/lib/cups/backend/*; do
    $asroot ln -s "$backend" "$work/serverbin/backend/"
done
cat >"$work/tavcalc-fail" <<'EOF2'
#!/bin/sh
# Without arguments a backend lists its devices; with them it prints, here never.
if [ $# -eq 0 ]; then
    echo 'direct tavcalc-fail "Unknown" "A printer that always fails"'
    exit 0
fi
echo "ERROR: The test printer has caught fire" >&2
exit 1
EOF2
$asroot install -m 755 "$work/tavcalc-fail" "$work/serverbin/backend/tavcalc-fail"

cat >"$work/etc/cups-files.conf" <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
StateDir $work/state
CacheDir $work/cache
ServerBin $work/serverbin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
ServerKeychain $work/ssl
User lp
Group lp
SystemGroup root
FileDevice No
Sandboxing Relaxed
EOF
# A private socket only; every operation is open to whoever can reach it.
cat >"$work/etc/cupsd.conf" <<EOF
Listen $work/cups.sock
Browsing Off
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
# cups-pdf reads a queue's own configuration from /etc/cups only.
cat >"$work/cups-pdf.conf" <<EOF
Out $work/out
AnonDirName $work/out
Spool $work/cups-pdf-spool
Log $work/cups-pdf-log
LogType 3
EOF
$asroot cp "$work/cups-pdf.conf" "$cupspdf_conf" || skip "cannot write $cupspdf_conf"

$asroot cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!

# The clients see only the private scheduler and none of the user's options.
CUPS_SERVER="$work/cups.sock"
CUPS_SERVERROOT="$work/client"
HOME="$work/home"
export CUPS_SERVER CUPS_SERVERROOT HOME
unset LPDEST PRINTER

started=no
for _ in $(seq 1 100); do
    if lpstat -r 2>/dev/null | grep -q "is running"; then
        started=yes
        break
    fi
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.2
done
if [ "$started" != yes ]; then
    show_logs
    skip "cupsd could not be started in this environment"
fi
echo "cupsd runs on $CUPS_SERVER"

# cups-pdf makes its PDF from PostScript; poppler's cairo renderer keeps the
# text of the program's PDF readable through that round trip (the default
# renderer turns it into glyphs without characters).
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" -o pdftops-renderer-default=pdftocairo ||
    fail "lpadmin could not add the cups-pdf queue"
lpadmin -d "$queue" || fail "lpadmin could not make $queue the default printer"
[ "$(lpstat -d)" = "system default destination: $queue" ] || fail "the default printer is $(lpstat -d)"

# The prints that must fail, with the message and its reason.
expect_failure() { # WHAT REASON [ENVIRONMENT...]
    what=$1
    reason=$2
    shift 2
    started=$(date +%s%N)
    message=$(env "$@" "$probe" --fails "$work/kept") ||
        fail "$what: no failure message (got: $message)"
    took_ms=$((($(date +%s%N) - started) / 1000000))
    expected="Error in printing the kept distributers list file ! ($reason)"
    [ "$message" = "$expected" ] || fail "$what: the message was \"$message\", not \"$expected\""
    echo "$what: \"$message\" after $took_ms ms"
}

"$probe" "$work/kept" || fail "the print path reported a failure"

pdf=""
for _ in $(seq 1 450); do
    pdf=$(find "$work/out" -name '*.pdf' -size +0 2>/dev/null | head -n 1)
    [ -n "$pdf" ] && ! lpstat -o "$queue" 2>/dev/null | grep -q . && break
    if lpstat -p "$queue" 2>/dev/null | grep -q disabled; then
        fail "the queue stopped: $(lpstat -l -p "$queue")"
    fi
    pdf=""
    sleep 0.2
done
[ -n "$pdf" ] || fail "cups-pdf wrote no PDF within 90 s: $(lpstat -W all -o 2>&1)"
echo "cups-pdf wrote $pdf"

# The printed text: form feeds and trailing blanks gone, empty lines left out.
pdftotext -layout -enc UTF-8 "$pdf" - | tr -d '\f' | sed -e 's/ *$//' -e '/^$/d' >"$work/printed.txt" ||
    fail "pdftotext could not read $pdf"
if ! diff -u "$work/kept/expected.txt" "$work/printed.txt"; then
    fail "the printout differs from the kept file's lines"
fi
echo "the printout holds every line of the kept file ($(wc -l <"$work/printed.txt") lines)"

# The paper: the printer's default, unless the user chose one for the printer
# (lpoptions, kept in the private HOME, or client folder for root); a paper name that
# the print system does not know leaves the printer's.
expect_paper() { # WHAT PAPER
    paper=$("$paper_probe") || fail "$1: the paper probe failed"
    [ "$paper" = "$2" ] || fail "$1: the paper was \"$paper\", not \"$2\""
    echo "$1: $paper"
}
letter="215.9 x 279.4 mm, margins 0.0 0.0 0.0 0.0 mm"
lpadmin -p "$queue" -o PageSize=Letter || fail "lpadmin could not set the default paper"
expect_paper "the printer's default paper" "$letter"
lpoptions -p "$queue" -o media=A5 || fail "lpoptions could not choose a paper"
expect_paper "the user's paper" "148.0 x 210.0 mm, margins 0.0 0.0 0.0 0.0 mm"
lpoptions -p "$queue" -o media=no-such-paper || fail "lpoptions could not choose a paper"
expect_paper "a paper that the print system does not know" "$letter"
# lpoptions also made the queue the user's default: the whole choice goes.
rm -f "$HOME/.cups/lpoptions" "$CUPS_SERVERROOT/lpoptions"
lpadmin -p "$queue" -o PageSize=A4 || fail "lpadmin could not set the default paper back"

cupsreject -r "closed for the test" "$queue" || fail "cupsreject"
expect_failure "a queue that refuses jobs" "Destination \"$queue\" is not accepting jobs."
cupsaccept "$queue" || fail "cupsaccept"

# A stopped queue would keep the job and print it some day: it is cancelled.
cupsdisable -r "Out of paper in the test tray" "$queue" || fail "cupsdisable"
expect_failure "a stopped queue" "Out of paper in the test tray"
lpstat -o "$queue" | grep -q . && fail "the job stayed in the stopped queue: $(lpstat -o "$queue")"
cupsenable "$queue" || fail "cupsenable"

lpadmin -p "$queue-fails" -E -v "tavcalc-fail:/" -P "$ppd" -o printer-error-policy=abort-job ||
    fail "lpadmin could not add the failing queue"
lpadmin -d "$queue-fails" || fail "lpadmin could not make $queue-fails the default printer"
expect_failure "a printer whose backend fails" "The test printer has caught fire"

# A server that takes the connection and never says a word.
silent="$work/silent.sock"
python3 -c '
import socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
taken = []
while True:
    taken.append(server.accept())
' "$silent" &
silent_pid=$!
for _ in $(seq 1 50); do [ -S "$silent" ] && break; sleep 0.1; done
expect_failure "a print server that never answers" \
    "the print system did not answer within 10 seconds" CUPS_SERVER="$silent"
kill "$silent_pid"
silent_pid=""
[ "$took_ms" -le 10500 ] || fail "the silent print server held the program for $took_ms ms"
exit 0
