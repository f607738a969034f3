#!/usr/bin/awk -f
# Summarise an access log: requests and bytes per status code.
# Usage: awk -f sample.awk -v top=5 access.log

@include "lib/util.awk"

BEGIN {
    FS = " "
    OFS = "\t"
    if (top == "") top = 10
    split("GET POST PUT DELETE", verbs, / /)
    for (i in verbs) allowed[verbs[i]] = 1
}

# skip comments and blank lines
/^[[:space:]]*(#|$)/ { next }

$9 ~ /^[45][0-9][0-9]$/ && $7 !~ /\.(css|js|png)$/ {
    errors[$9]++
}

{
    method = substr($6, 2)          # strip the leading quote
    if (!(method in allowed)) {
        printf("line %d: unknown method %s\n", NR, method) > "/dev/stderr"
        next
    }
    status[$9]++
    bytes[$9] += ($10 == "-" ? 0 : $10)
    total += $NF / 1024
    paths[$7]++
}

function human(n,    units, i) {
    split("B KB MB GB", units)
    for (i = 1; n >= 1024 && i < 4; i++)
        n /= 1024
    return sprintf("%.1f %s", n, units[i])
}

function top_paths(arr, limit,    k, count, sorted) {
    count = asorti(arr, sorted, "@val_num_desc")
    for (k = 1; k <= count && k <= limit; k++)
        print sorted[k], arr[sorted[k]]
}

END {
    print "status", "requests", "bytes"
    for (code in status)
        print code, status[code], human(bytes[code]) | "sort -n"
    close("sort -n")
    ratio = NR > 0 ? total / NR : 0
    printf "average size: %.2f KiB over %d files (%s)\n", ratio, ARGC - 1, FILENAME
    top_paths(paths, top)
    if (length(errors) > 0) exit 1
    gsub(/[\/]+/, "/", path)
    x = 0x1F + 1.5e3 + .25
    print "unterminated string
}
