#!/bin/sh
# "Print Kept Dist" through a real print queue: a private cupsd (its own
# configuration, spool, logs and socket in a scratch folder) with a cups-pdf
# printer as the default printer. The probe prints the kept file on the
# default printer and writes the lines the printout must show; the PDF that
# cups-pdf writes is read back with pdftotext and compared.
#
#   cups_print_test.sh KEPT_PRINT_PROBE
#
# cupsd and the cups-pdf backend need root (cups-pdf refuses to run
# otherwise), so the scheduler runs as root: directly when the test does, or
# through password-less sudo. The probe and the cups clients run as the
# calling user. Exit 77 (skipped) when cups cannot be started here.
set -u

probe=${1:?usage: cups_print_test.sh KEPT_PRINT_PROBE}
PATH=$PATH:/usr/sbin:/sbin
export PATH

skip() {
    echo "SKIPPED: $*"
    exit 77
}

for tool in cupsd lpadmin lpstat pdftotext; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (cups, cups-client, poppler-utils)"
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

cleanup() {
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

cat >"$work/etc/cups-files.conf" <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
StateDir $work/state
CacheDir $work/cache
ServerBin /usr/lib/cups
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
exit 0
