#!/usr/bin/env groovy
/*
 * Release helper: collects changes and tags the repository.
 * NOTE: needs git on the PATH
 */
package org.example.release

import groovy.transform.CompileStatic
import groovy.json.JsonSlurper
import static java.lang.Math.max as maximum

/**
 * A version number such as 1.4.2.
 * @param major the major part
 */
@CompileStatic
class Version implements Comparable<Version> {
    final int major, minor, patch
    static final Version ZERO = new Version(0, 0, 0)
    private static final long MASK = 0xFFFF_FFFFL
    private BigDecimal weight = 1.5G
    private double ratio = 2.5e-3d
    private int mode = 0755

    Version(int major, int minor, int patch) {
        this.major = major; this.minor = minor; this.patch = patch
    }

    static Version parse(String text) {
        def m = text =~ /^v?(\d+)\.(\d+)\.(\d+)$/
        if (!m.matches()) throw new IllegalArgumentException("not a version: '$text'")
        new Version(m.group(1) as int, m.group(2) as int, m.group(3) as int)
    }

    @Override
    int compareTo(Version other) {
        major <=> other.major ?: minor <=> other.minor ?: patch <=> other.patch
    }

    String toString() { "${major}.${minor}.${patch}" }
}

def changes = []
def commits = 'git log --oneline v1.0..HEAD'.execute().text.readLines()
commits.each { line ->
    def (hash, message) = line.split(' ', 2)
    if (message ==~ /(?i)(fix|feat)(\(.+\))?: .*/) {
        changes << [hash: hash, text: message.trim()]
    }
}

def last = Version.parse('v1.4.2')
def next = new Version(last.major, last.minor + 1, 0)
def user = [name: 'Ada', roles: ['admin', 'dev']]
println "Releasing $next for $user.name (${changes.size()} changes)"
println 'Single quotes: no $interpolation, but \t escapes'
def path = $/C:\builds\$next\out/$
def multi = """\
    Release notes for ${next}
      * ${changes.collect { it.text }.join('\n  * ')}
    Total: ${changes.size() * 1}
"""
def raw = '''Literal ${not} interpolated
second line'''
def ratio = total / count / 2
def bad = "unknown \q escape"
def open = "not closed

switch (next.minor) {
    case 0..9:
        println 'small'
        break
    case [10, 20]:
        println 'round'
        break
    default:
        assert next.minor > 0 : "minor must be positive"
}

def json = new JsonSlurper().parseText('{"ok": true, "count": 3}')
json?.count?.times { i -> print "${i}," }
List<String> names = user.roles*.toUpperCase()
def ref = this.&println
ref.call(names.findAll { !(it in ['ADMIN']) })

class VersionSpec extends spock.lang.Specification {
    def "parses a version"() {
        given:
        def text = 'v2.0.1'
        when:
        def v = Version.parse(text)
        then:
        v.major == 2
        v.patch == 1 // TODO: cover pre-release tags
    }
}
