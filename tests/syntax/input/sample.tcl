#!/usr/bin/env tclsh
# Simple key/value store with a line protocol.
# NOTE: not safe for concurrent writers
package require Tcl 8.6

namespace eval ::kvstore {
    variable data
    array set data {}
    variable limit 1024 ;# maximum number of keys

    namespace export get put dump
}

proc ::kvstore::put {key value} {
    variable data
    variable limit
    if {[array size data] >= $limit && ![info exists data($key)]} {
        return -code error "store full: $limit keys"
    }
    set data($key) $value
    return [string length $value]
}

proc ::kvstore::get {key {default ""}} {
    variable data
    if {[info exists data($key)]} {
        return $data($key)
    }
    return $default
}

proc ::kvstore::dump {{pattern *}} {
    variable data
    foreach key [lsort -dictionary [array names data $pattern]] {
        puts [format "%-20s %s" $key $data($key)]
    }
}

proc handle {chan} {
    if {[gets $chan line] < 0} {
        close $chan
        return
    }
    set words [split [string trim $line]]
    switch -exact -- [lindex $words 0] {
        PUT {
            set n [kvstore::put [lindex $words 1] [lrange $words 2 end]]
            puts $chan "OK $n"
        }
        GET {
            puts $chan [kvstore::get [lindex $words 1] "<none>"]
        }
        default {
            puts $chan "ERR unknown command \"[lindex $words 0]\"\n"
        }
    }
    flush $chan
}

set port [expr {$argc > 0 ? [lindex $argv 0] : 7070}]
set ratio [expr {3.5e2 / 0x10 - -4}]
set greeting "Listening on port ${port}\t(pid [pid])"
puts $greeting

try {
    socket -server [list apply {{chan addr port} {
        fconfigure $chan -buffering line
        fileevent $chan readable [list handle $chan]
    }}] $port
} on error {msg opts} {
    puts stderr "cannot listen: $msg"
    exit 1
} finally {
    set ::started [clock seconds]
}

set items [list {*}[kvstore::dump] extra]
for {set i 0} {$i < 3} {incr i} {
    lappend items "item-$i"
}
oo::class create Counter {
    variable count
    constructor {} { set count 0 }
    method next {} { incr count }
}
vwait forever
