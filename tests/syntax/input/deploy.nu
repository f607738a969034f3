#!/usr/bin/env nu
# deploy.nu -- build and upload the site, keeping a log.
# TODO: retry failed uploads

use std log
use ./lib/util.nu [slugify, "format size"]

const MAX_SIZE = 10MiB
let started = date now
mut failures = 0

# Build one page; returns its output path.
export def build-page [
    source: path        # the Markdown file
    --out (-o): path = "public"
    --draft             # include drafts
    ...tags: string
] -> path {
    let name = ($source | path parse | get stem | slugify)
    let target = $"($out)/($name).html"
    if $draft and not ($source | str starts-with "_") {
        log warning $"skipping draft ($source)"
        return null
    }
    open $source | str replace --all '\r\n' "\n" | save --force $target
    $target
}

def "main upload" [host: string, --port: int = 22] {
    let files = ls public/**/*.html
        | where size < $MAX_SIZE and modified > (date now) - 7day
        | sort-by size --reverse
    for file in $files {
        try {
            ^scp -P $port $file.name $"($host):/var/www/"
        } catch {|err|
            $failures += 1
            print -e $"upload failed: ($err.msg)"
        }
    }
    $files | each {|f| {name: ($f.name | path basename), kb: ($f.size / 1kb)} }
}

let config = {
    name: "site"
    retries: 3
    timeout: 30sec
    ratio: 0.75
    hex: 0xff
    bytes: 0x[de ad be ef]
    since: 2024-05-01T08:30:00+02:00
    enabled: true
}

let numbers = [1 2 3] | append [4 5] | math sum
let range = 1..10 | where $it mod 2 == 0
let raw = r#'C:\no\escapes "here"'#
let bare = `file with spaces.txt`
$env.PATH = ($env.PATH | prepend "/opt/site/bin")

match $config.retries {
    0 => { print "no retries" }
    1..3 => { print "a few" }
    _ => { print "many" }
}

while $failures > 3 {
    sleep 1sec
    break
}
ls | get name | str join ", " o> files.txt
print $"done in ((date now) - $started), ($failures) failures, tab:\t"
